#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PasswordstateAPIVersion(X) X(Default, 0) X(V9, 1) X(V10, 2)
QV_DECLARE_ENUM(PasswordstateAPIVersion)

} // namespace models
