#pragma once

#include "models/RecordMacros.h"

namespace models {

#define QV_ENUM_DashboardWidgetType(X) X(Counter, 0) X(List, 1) X(Graph, 2)
QV_DECLARE_ENUM(DashboardWidgetType)

#define QV_ENUM_DashboardWidgetVisibility(X) X(Default, 0) X(Always, 1) X(Never, 2) X(IfNotEmpty, 3)
QV_DECLARE_ENUM(DashboardWidgetVisibility)

// DataSource: offered to everyone in the data source; User: the user's own.
#define QV_ENUM_CustomWidgetAvailabilityType(X) X(DataSource, 0) X(User, 1)
QV_DECLARE_ENUM(CustomWidgetAvailabilityType)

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

// A custom dashboard panel as both back ends send it. Only set keys are written.
#define QV_FIELDS_DashboardWidget(X)                                                                               \
    X(availabilityType, setAvailabilityType, "availabilityType", Enum, CustomWidgetAvailabilityType, 0)           \
    X(dashboardWidgetType, setDashboardWidgetType, "dashboardWidgetType", Enum, DashboardWidgetType, 0)           \
    X(defaultVisibility, setDefaultVisibility, "defaultVisibility", Enum, DashboardWidgetVisibility, 0)           \
    X(description, setDescription, "description", Text, _, 0)                                                      \
    X(filters, setFilters, "filters", RawRecord, _, 0)                                                             \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(isCustomWidget, setIsCustomWidget, "isCustomWidget", Bool, _, 0)                                             \
    X(isModified, setIsModified, "isModified", Bool, _, 0)                                                         \
    X(svgName, setSvgName, "svgName", Text, _, 0)                                                                  \
    X(title, setTitle, "title", Text, _, 0)                                                                        \
    X(version, setVersion, "version", Int, _, 0)
class DashboardWidget : public Record {
    QV_RECORD(DashboardWidget, Record, QV_FIELDS_DashboardWidget)
};

// One panel's place and visibility in a user's or the system dashboard.
#define QV_FIELDS_DashboardWidgetConfigurationModel(X)                                                             \
    X(beginGroup, setBeginGroup, "BeginGroup", Bool, _, 0)                                                         \
    X(id, setId, "ID", Text, _, 0)                                                                                 \
    X(position, setPosition, "Position", Int, _, 0)                                                                \
    X(version, setVersion, "Version", Int, _, 0)                                                                   \
    X(visibility, setVisibility, "Visibility", Enum, DashboardWidgetVisibility, 0)                                 \
    X(label, setLabel, "label", Text, _, 0)                                                                        \
    X(type, setType, "type", Enum, DashboardWidgetType, 0)                                                         \
    X(defaultVisibilityLabelKey, setDefaultVisibilityLabelKey, "defaultVisibilityLabelKey", Text, _, 0)           \
    X(isCustom, setIsCustom, "isCustom", Bool, _, 0)
class DashboardWidgetConfigurationModel : public Record {
    QV_RECORD(DashboardWidgetConfigurationModel, Record, QV_FIELDS_DashboardWidgetConfigurationModel)

    // This built-in default with the stored configuration `other` of the same id laid
    // over it: "BeginGroup" from `other`, the label always from this one, the rest from
    // `other` where it has them.
    DashboardWidgetConfigurationModel copyWith(const DashboardWidgetConfigurationModel& other) const;
};

#define QV_FIELDS_UserDashboardMetadata(X)                                                                         \
    X(userId, setUserId, "userId", Text, _, 0)                                                                     \
    X(vaultId, setVaultId, "vaultId", Text, _, 0)                                                                  \
    X(name, setName, "name", Text, _, 0)                                                                           \
    X(description, setDescription, "description", Text, _, 0)
class UserDashboardMetadata : public Record {
    QV_RECORD(UserDashboardMetadata, Record, QV_FIELDS_UserDashboardMetadata)
};

// A dashboard of the cloud service; `data` is its configuration, encrypted.
#define QV_FIELDS_UserDashboard(X)                                                                                 \
    X(data, setData, "data", Text, _, 0)                                                                           \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(isConfiguredDashboard, setIsConfiguredDashboard, "isConfiguredDashboard", Bool, _, 0)                        \
    X(metadata, setMetadata, "metadata", Record, UserDashboardMetadata, 0)
class UserDashboard : public Record {
    QV_RECORD(UserDashboard, Record, QV_FIELDS_UserDashboard)
};

// A dashboard with its decrypted panel configurations; never written as JSON.
struct DecryptedUserDashboard {
    UserDashboard dashboard;
    QList<DashboardWidgetConfigurationModel> dashboardWidgetConfigurations;
};

} // namespace models
