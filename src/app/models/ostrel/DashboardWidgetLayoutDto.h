#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/DashboardWidget.h"
#include "models/ostrel/DashboardWidgetDto.h"

namespace models {

// A vault dashboard layout: a user's own ("layoutType" User) or, with any other type or none,
// the data source's system layout.
#define QV_FIELDS_DashboardWidgetLayoutDto(X) \
    X(id,                            setId,                            "id",                            Text,       _,                            0) \
    X(vaultId,                       setVaultId,                       "vaultId",                       Text,       _,                            0) \
    X(dashboardWidgetConfigurations, setDashboardWidgetConfigurations, "dashboardWidgetConfigurations", RecordList, DashboardWidgetDto,           0) \
    X(title,                         setTitle,                         "title",                         Text,       _,                            0) \
    X(version,                       setVersion,                       "version",                       Int,        _,                            0) \
    X(layoutType,                    setLayoutType,                    "layoutType",                    Enum,       CustomWidgetAvailabilityType, 0) \
    X(isReadOnly,                    setIsReadOnly,                    "isReadOnly",                    Bool,       _,                            0)
class DashboardWidgetLayoutDto : public Record {
    QV_RECORD(DashboardWidgetLayoutDto, Record, QV_FIELDS_DashboardWidgetLayoutDto)

public:
    // The default layout of a user: a new id, the system vault, the built-in panels, the
    // text of "lblMyDashboard", version 0, a user layout, writable.
    static DashboardWidgetLayoutDto newEmpty();
    // The default system layout of a vault: as newEmpty, for that vault, titled with the
    // text of "lblSystemDashboard" and without a layout type.
    static DashboardWidgetLayoutDto newConfiguredDashboard(const QString& vaultId);
};

} // namespace models
