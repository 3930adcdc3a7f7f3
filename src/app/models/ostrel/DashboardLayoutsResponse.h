#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/DashboardWidget.h"
#include "models/ostrel/DashboardWidgetLayoutDto.h"

namespace models {

// A vault's dashboard layouts and custom panels, as the server answers them.
#define QV_FIELDS_DashboardLayoutsResponse(X) \
    X(layouts,       setLayouts,       "layouts",       RecordList, DashboardWidgetLayoutDto, 0) \
    X(customWidgets, setCustomWidgets, "customWidgets", RecordList, DashboardWidget,          0)
class DashboardLayoutsResponse : public Record {
    QV_RECORD(DashboardLayoutsResponse, Record, QV_FIELDS_DashboardLayoutsResponse)
};

} // namespace models
