#include "models/DashboardWidget.h"

#include "models/RecordExtras.h"
#include "models/RecordRules.h"

namespace models {

QV_DEFINE_RECORD(DashboardWidget, QV_FIELDS_DashboardWidget, .keyLookup = RecordOptions::KeyLookup::Exact, .writeNulls = false)
QV_RECORD_EXTRAS(DashboardWidget, .readDefaults = R"({"dashboardWidgetType": 0, "defaultVisibility": 1, "isCustomWidget": false})")
QV_DEFINE_RECORD(DashboardWidgetConfigurationModel, QV_FIELDS_DashboardWidgetConfigurationModel, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(DashboardWidgetConfigurationModel, .readDefaults = R"({"BeginGroup": false})")
QV_DEFINE_RECORD(UserDashboardMetadata, QV_FIELDS_UserDashboardMetadata, .keyLookup = RecordOptions::KeyLookup::Exact, .writeNulls = false)
QV_DEFINE_RECORD(UserDashboard, QV_FIELDS_UserDashboard, .keyLookup = RecordOptions::KeyLookup::Exact, .writeNulls = false)

DashboardWidgetConfigurationModel
DashboardWidgetConfigurationModel::copyWith(const DashboardWidgetConfigurationModel& other) const
{
    DashboardWidgetConfigurationModel result = *this;
    // Every key but the label comes from the stored configuration where it has one.
    for (const char* key : {"BeginGroup", "ID", "Position", "Version", "Visibility", "type",
                            "defaultVisibilityLabelKey", "isCustom"}) {
        if (const FieldValue* value = other.fieldValue(key))
            result.setFieldValue(key, *value);
    }
    return result;
}

} // namespace models
