#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DashboardWidgetVisibility(X) X(Default, 0) X(Always, 1) X(Never, 2) X(IfNotEmpty, 3)
QV_DECLARE_ENUM(DashboardWidgetVisibility)

} // namespace models
