#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CustomReportScriptMode(X) X(PowerShell, 0) X(Link, 1)
QV_DECLARE_ENUM(CustomReportScriptMode)

} // namespace models
