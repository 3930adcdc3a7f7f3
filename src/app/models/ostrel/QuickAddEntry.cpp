#include "models/ostrel/QuickAddEntry.h"

namespace models {

QV_DEFINE_RECORD(QuickAddEntry, QV_FIELDS_QuickAddEntry, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(QuickAddEntry, .readDefaults = R"({"id": "", "connectionType": 0, "name": ""})")

} // namespace models
