#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DescriptionMode(X) X(Text, 0) X(RTF, 1) X(Url, 2) X(Html, 3)
QV_DECLARE_ENUM(DescriptionMode)

} // namespace models
