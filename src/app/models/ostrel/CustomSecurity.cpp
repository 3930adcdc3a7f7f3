#include "models/ostrel/CustomSecurity.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"azureADFederation": "", "containedDatabaseUser": false, "offlineMode": 3, "selectedDayOfWeek": 0, "timeBasedUsageDays": 1, "timeBasedUsageHours": 1, "timeBasedUsageEndTime": "", "timeBasedUsageStartTime": "", "disableSqlUserManagement": false, "atelionOfflineMode": 3, "isEmpty": false, "allowDragAndDrop": true, "hasUserVaultAccess": 0})";
} // namespace

QV_DEFINE_RECORD(CustomSecurity, QV_FIELDS_CustomSecurity, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(CustomSecurity, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
