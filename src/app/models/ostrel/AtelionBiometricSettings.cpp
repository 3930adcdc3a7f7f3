#include "models/ostrel/AtelionBiometricSettings.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"enforceBiometricLock": false, "forceAutoLock": false, "forceAutoLockDuration": 30, "forceBackgroundLock": false})";
} // namespace

QV_DEFINE_RECORD(AtelionBiometricSettings, QV_FIELDS_AtelionBiometricSettings, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(AtelionBiometricSettings, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
