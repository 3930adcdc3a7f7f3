#include "models/ostrel/DataSourceSettings.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"dbid": "", "offlineModeExpiration": 7, "systemMessage": "", "disablePrivateVault": false, "allowConnectionStates": true, "excludedTypes": [], "passwordPwnedUsage": 0, "forceDefaultPasswordTemplate": false, "quenduvarSendRequirePassphrase": false, "disableUserVaultExport": false})";
} // namespace

QV_DEFINE_RECORD(DataSourceSettings, QV_FIELDS_DataSourceSettings, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(DataSourceSettings, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
