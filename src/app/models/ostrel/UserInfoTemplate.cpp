#include "models/ostrel/UserInfoTemplate.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"hasUserVaultAccess": true, "isEmpty": false, "usageProfile": 0})";
} // namespace

QV_DEFINE_RECORD(UserInfoTemplate, QV_FIELDS_UserInfoTemplate, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(UserInfoTemplate, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
