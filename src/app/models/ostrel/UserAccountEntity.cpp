#include "models/ostrel/UserAccountEntity.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"hasPrivateVault": false, "hasSpecificSettings": false, "isChangePasswordAllowed": false, "password": "", "connectionOverrides": "", "connectionOverridesLegacy": "", "connectionOverridesSafe": "", "connectionOverridesCacheID": "", "createdByLoggedUserName": "", "createdByUserName": "", "data": "", "email": "", "fullName": "", "isOwner": false, "isTemplate": false, "modifiedLoggedUserName": "", "modifiedUserName": "", "resetTwoFactor": false, "securityKey": "", "userMustChangePasswordAtNextLogon": false})";
} // namespace

QV_DEFINE_RECORD(UserAccountEntity, QV_FIELDS_UserAccountEntity, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(UserAccountEntity, .readDefaults = kReadDefaults)

} // namespace models
