#include "models/ostrel/UserEntity.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"disableUserGravatar": false, "display": "", "roleGroups": [], "roles": [], "sendEmailInvite": false, "userAccount": {}, "userProfile": {}, "userSecurity": {}})";
const char* const kNewDefaults = R"({"userAccount": {}, "userProfile": {}, "userSecurity": {}})";
} // namespace

QV_DEFINE_RECORD(UserEntity, QV_FIELDS_UserEntity, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(UserEntity, .readDefaults = kReadDefaults, .newDefaults = kNewDefaults)

} // namespace models
