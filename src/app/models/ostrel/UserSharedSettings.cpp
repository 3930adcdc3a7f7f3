#include "models/ostrel/UserSharedSettings.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"hideArchivedEntriesInTree": false, "hideDisabledEntriesInTree": false, "hideExpiredEntriesInTree": false, "displayVaultsSelection": 0, "pamAutoCheckIn": 0})";
} // namespace

QV_DEFINE_RECORD(UserSharedSettings, QV_FIELDS_UserSharedSettings, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(UserSharedSettings, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
