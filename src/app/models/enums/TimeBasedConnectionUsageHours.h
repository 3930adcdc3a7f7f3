#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TimeBasedConnectionUsageHours(X) \
    X(Default, 0) X(AnyTime, 1) X(Datasource, 2) X(Inherited, 3) X(Custom, 4)
QV_DECLARE_ENUM(TimeBasedConnectionUsageHours)

} // namespace models
