#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PowerShellExecutionPolicy(X)                                                                         \
    X(Default, 0) X(Unrestricted, 1) X(RemoteSigned, 2) X(AllSigned, 3) X(Restricted, 4) X(Bypass, 5)                \
    X(Undefined, 6)
QV_DECLARE_ENUM(PowerShellExecutionPolicy)

} // namespace models
