#pragma once

#include "models/RecordMacros.h"
#include "models/enums/CustomWidgetAvailabilityType.h"
#include "models/enums/DashboardWidgetInfo.h"
#include "models/enums/DashboardWidgetType.h"
#include "models/enums/DashboardWidgetVisibility.h"

namespace models {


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
