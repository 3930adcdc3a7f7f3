#include "models/ostrel/UserSecurityEntity.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"domainName": "", "isPrimaryLinkedAccountID": false, "isServerUserTypeAssumed": false, "linkedAccountIDWasReadFromTheDataSource": false, "serverUserTypeString": "", "userTypeString": "", "canAdd": false, "canDelete": false, "canEdit": false, "createdByLoggedUserName": "", "createdByUserName": "", "customSecurity": "", "assigned": "", "hasAccessAndroidPELQ": true, "hasAccessCli": true, "hasAccessIOSPELQ": true, "hasAccessTrevalk": true, "hasAccessLinuxPELQ": true, "hasAccessMacPELQ": true, "hasAccessPELQ": true, "hasAccessScripting": true, "hasUserVaultAccess": true, "hasAccessWeb": true, "hasAccessTalvoric": true, "hasAccessWindowsPELQ": true, "hasAccessAtelion": true, "isAdministrator": false, "isEnabled": true, "isLockedOut": false, "loginEmail": "", "modifiedLoggedUserName": "", "modifiedUserName": "", "name": "", "repositories": "", "securityKey": "", "upn": "", "userType": 0})";
} // namespace

QV_DEFINE_RECORD(UserSecurityEntity, QV_FIELDS_UserSecurityEntity, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(UserSecurityEntity, .readDefaults = kReadDefaults)

} // namespace models
