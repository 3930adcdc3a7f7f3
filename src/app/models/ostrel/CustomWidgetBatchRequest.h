#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/DashboardWidget.h"

namespace models {

// Creates, updates and deletes custom dashboard panels in one request; written only.
#define QV_FIELDS_CustomWidgetBatchRequest(X) \
    X(widgetsToCreate, setWidgetsToCreate, "widgetsToCreate", RecordList, DashboardWidget, 0) \
    X(widgetsToUpdate, setWidgetsToUpdate, "widgetsToUpdate", RecordList, DashboardWidget, 0) \
    X(widgetsToDelete, setWidgetsToDelete, "widgetsToDelete", TextList,   _,               StrictList)
class CustomWidgetBatchRequest : public Record {
    QV_RECORD(CustomWidgetBatchRequest, Record, QV_FIELDS_CustomWidgetBatchRequest)
};

} // namespace models
