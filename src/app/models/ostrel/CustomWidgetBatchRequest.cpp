#include "models/ostrel/CustomWidgetBatchRequest.h"

namespace models {

namespace {
const char* const kNewDefaults = R"({"widgetsToCreate": [], "widgetsToUpdate": [], "widgetsToDelete": []})";
} // namespace

QV_DEFINE_RECORD(CustomWidgetBatchRequest, QV_FIELDS_CustomWidgetBatchRequest, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(CustomWidgetBatchRequest, .newDefaults = kNewDefaults)

} // namespace models
