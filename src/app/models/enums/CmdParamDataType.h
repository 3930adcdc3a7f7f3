#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CmdParamDataType(X) X(Unused, 0) X(Text, 1) X(Secured, 2) X(EnvironmentVariable, 3)
QV_DECLARE_ENUM(CmdParamDataType)

} // namespace models
