#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DashboardWidgetType(X) X(Counter, 0) X(List, 1) X(Graph, 2)
QV_DECLARE_ENUM(DashboardWidgetType)

} // namespace models
