#include "models/ostrel/DashboardWidgetDto.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"defaultVisibility": 1, "type": 0, "isPelq": false, "includeInPrivate": true, "isCustomWidget": false})";
} // namespace

QV_DEFINE_RECORD(DashboardWidgetDto, QV_FIELDS_DashboardWidgetDto, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(DashboardWidgetDto, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

DashboardWidgetDto DashboardWidgetDto::copyWith(const DashboardWidgetDto& stored) const
{
    DashboardWidgetDto merged;
    for (int index : {f_beginGroup, f_id, f_position, f_version, f_visibility, f_type, f_widgetInfo, f_isCustomWidget}) {
        const FieldValue* value = stored.fieldValueAt(index);
        merged.setFieldValueAt(index, value ? std::optional<FieldValue>(*value)
                                            : (fieldValueAt(index) ? std::optional<FieldValue>(*fieldValueAt(index))
                                                                   : std::nullopt));
    }
    for (int index : {f_defaultVisibility, f_isPelq, f_includeInPrivate}) {
        const FieldValue* value = stored.fieldValueAt(index);
        merged.setFieldValueAt(index, value ? std::optional<FieldValue>(*value) : std::nullopt);
    }
    merged.setName(name());
    return merged;
}

} // namespace models
