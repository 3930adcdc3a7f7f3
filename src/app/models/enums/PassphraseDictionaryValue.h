#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PassphraseDictionaryValue(X) X(English, 0) X(French, 1) X(German, 2)
QV_DECLARE_ENUM(PassphraseDictionaryValue)

} // namespace models
