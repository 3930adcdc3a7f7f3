#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PowerShellRemoteConsoleConnectionMode(X)                                                             \
    X(ComputerName, 0) X(ConnectionUri, 1) X(VMName, 2) X(VMId, 3) X(SSH, 4)
QV_DECLARE_ENUM(PowerShellRemoteConsoleConnectionMode)

} // namespace models
