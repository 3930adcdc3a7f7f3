#pragma once

#include "models/EnumType.h"

namespace models {

// The fixed panels of the server dashboard ("widgetInfo").
#define QV_ENUM_DashboardWidgetInfo(X)                                                                             \
    X(BrokenEntriesCounter, 0) X(CertificateEntriesCounter, 1) X(EntriesCounter, 2) X(EntryCheckoutsCounter, 3)    \
    X(ExpiredEntriesCounter, 4) X(ExpiringEntriesCounter, 5) X(PamCheckoutsCounter, 6)                            \
    X(PendingAccessRequestsCounter, 7) X(VaultCounter, 8) X(EntryCheckoutsList, 9) X(ExpiredEntriesList, 10)       \
    X(ExpiringEntriesList, 11) X(RecentActivitesList, 12) X(PamCheckoutsList, 13)                                 \
    X(PendingAccessRequestsList, 14) X(EntryTypesGraph, 15) X(PasswordAgeGraph, 16) X(UpcomingTodosList, 17)       \
    X(UpcomingTasksCounter, 18) X(OverdueTasksCounter, 19) X(SystemGatewayList, 20)                               \
    X(SystemWebApplicationList, 21) X(SystemSchedulerList, 22) X(BrokenEntriesList, 23) X(PamAccountsCounter, 24)  \
    X(PamRecentActivitiesList, 25) X(SystemSmtpList, 26) X(SystemSyslogList, 27) X(SecurityChart, 28)              \
    X(VaultAccessRequestCounter, 29) X(VaultAccessRequestList, 30) X(UserBehaviorNotification, 31)                 \
    X(ApprovedAccessRequestsCounter, 32) X(PendingApprovalStatusCounter, 33) X(PendingApprovalStatusList, 34)
QV_DECLARE_ENUM(DashboardWidgetInfo)

} // namespace models
