#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DashboardConfigurationMode(X) X(NoChange, 0) X(DefaultForUsers, 1) X(EnforceForUsers, 2)
QV_DECLARE_ENUM(DashboardConfigurationMode)

} // namespace models
