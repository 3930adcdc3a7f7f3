#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_JumpDesktopDepth(X) X(Eight, 8) X(Sixteen, 16)
QV_DECLARE_ENUM(JumpDesktopDepth)

} // namespace models
