#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PowerShellExecutionMode(X)                                                                           \
    X(Default, 0) X(Command, 1) X(EncodedCommand, 2) X(Automation, 3) X(SecureCommand, 4)
QV_DECLARE_ENUM(PowerShellExecutionMode)

} // namespace models
