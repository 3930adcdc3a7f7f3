#include "models/ostrel/ConfiguredMfaMethod.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"id": "", "type": 0, "isDefault": false, "maskedContact": ""})";
} // namespace

QV_DEFINE_RECORD(ConfiguredMfaMethod, QV_FIELDS_ConfiguredMfaMethod, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(ConfiguredMfaMethod, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
