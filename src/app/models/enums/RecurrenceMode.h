#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RecurrenceMode(X)                                                                                    \
    X(None, 0) X(Hourly, 1) X(EveryXDay, 2) X(EveryWeekDay, 3) X(EveryXWeek, 4) X(EveryXWeekOnSelectedDays, 5)       \
    X(EveryXMonthOnDay, 6) X(EveryXMonthOnDayOfWeek, 7) X(EveryXYearOnMonthDay, 8) X(EveryXYearOnDayOfWeekMonth, 9)  \
    X(EveryXMinute, 10)
QV_DECLARE_ENUM(RecurrenceMode)

} // namespace models
