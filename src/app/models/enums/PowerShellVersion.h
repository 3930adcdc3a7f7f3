#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PowerShellVersion(X) X(Default, 0) X(V2, 1) X(PowerShell5, 2) X(PowerShell7, 3)
QV_DECLARE_ENUM(PowerShellVersion)

} // namespace models
