#include "models/ostrel/SensitiveItem.h"

namespace models {

QV_DEFINE_RECORD(SensitiveItem, QV_FIELDS_SensitiveItem, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(SensitiveItem, .readDefaults = R"({"hasSensitiveData": false, "sensitiveData": ""})")

} // namespace models
