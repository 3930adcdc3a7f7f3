#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_KeePassMethod(X) X(Default, 0) X(NameFilter, 1) X(AlwaysPrompt, 2)
QV_DECLARE_ENUM(KeePassMethod)

} // namespace models
