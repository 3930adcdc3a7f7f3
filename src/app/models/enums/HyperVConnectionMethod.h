#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_HyperVConnectionMethod(X)                                                                            \
    X(Default, 0) X(Wmi, 1) X(PowershellOverWinRm, 2) X(PowershellOverSsh, 3) X(PowershellOverNamedPipe, 4)          \
    X(PowershellLocalProcess, 5) X(PowershellSocketServer, 6)
QV_DECLARE_ENUM(HyperVConnectionMethod)

} // namespace models
