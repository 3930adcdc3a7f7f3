#pragma once

#include "models/ostrel/DashboardWidgetDto.h"

#include <QList>

// The built-in panels of a vault dashboard.
class UserDashboardHelper {
public:
    UserDashboardHelper() = delete;

    // A new list of the 26 built-in panels (14 counters, 10 lists, 2 graphs) in their fixed
    // order, ids in lower case.
    static QList<models::DashboardWidgetDto> getDashboardWidgetDtos();
};
