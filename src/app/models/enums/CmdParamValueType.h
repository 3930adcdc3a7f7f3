#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CmdParamValueType(X) \
    X(String, 0) X(SecureString, 1) X(Bool, 2) X(Int, 3) X(DateTime, 4) X(Double, 5) X(Char, 6) X(Decimal, 7)
QV_DECLARE_ENUM(CmdParamValueType)

} // namespace models
