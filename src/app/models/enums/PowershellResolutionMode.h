#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PowershellResolutionMode(X) X(Default, 0) X(Inherited, 1) X(DataSourceSettings, 2) X(Custom, 3)
QV_DECLARE_ENUM(PowershellResolutionMode)

} // namespace models
