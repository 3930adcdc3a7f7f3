#pragma once

#include "models/EnumType.h"

namespace models {

// The date filter of the entry log views.
#define QV_ENUM_DateFilter(X)                                                                                      \
    X(Today, 0) X(Yesterday, 1) X(Last7Days, 2) X(LastWeek, 3) X(Last30Days, 4) X(Last60Days, 5) X(LastMonth, 6)  \
    X(Last90Days, 7) X(CurrentMonth, 8) X(Custom, 9)
QV_DECLARE_ENUM(DateFilter)

} // namespace models
