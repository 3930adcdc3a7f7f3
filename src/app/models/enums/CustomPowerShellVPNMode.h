#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CustomPowerShellVPNMode(X) X(PowerShell, 0) X(Link, 1)
QV_DECLARE_ENUM(CustomPowerShellVPNMode)

} // namespace models
