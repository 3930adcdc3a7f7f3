#include "models/ostrel/PamDefaultJitElevationSettings.h"

namespace models::server {

namespace {
const char* const kReadDefaults = R"({"defaultExternalGroupIds": []})";
} // namespace

QV_DEFINE_RECORD(PamDefaultJitElevationSettings, QV_FIELDS_PamDefaultJitElevationSettings, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(PamDefaultJitElevationSettings, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models::server
