#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TimeBasedConnectionUsageDays(X) \
    X(Default, 0) X(AnyDay, 1) X(Datasource, 2) X(Inherited, 3) X(WeekDays, 4) X(WeekEnds, 5) X(Custom, 6)
QV_DECLARE_ENUM(TimeBasedConnectionUsageDays)

} // namespace models
