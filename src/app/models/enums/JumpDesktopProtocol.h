#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_JumpDesktopProtocol(X) X(RDP, 0) X(VNC, 1)
QV_DECLARE_ENUM(JumpDesktopProtocol)

} // namespace models
