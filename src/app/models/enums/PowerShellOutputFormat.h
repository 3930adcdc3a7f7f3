#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PowerShellOutputFormat(X) X(Default, 0) X(Text, 1) X(XML, 2)
QV_DECLARE_ENUM(PowerShellOutputFormat)

} // namespace models
