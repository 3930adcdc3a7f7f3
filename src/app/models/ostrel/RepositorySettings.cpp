#include "models/ostrel/RepositorySettings.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"allowSave": false, "alwaysAskForOldPassword": false, "isPasswordProtected": false, "isVersionCompatible": false, "masterPasswordHash": "", "securityProviderName": "", "securityProviderSettings": "", "sortPriority": 0, "vaultAllowAccessRequestRole": 0, "vaultContentType": 0, "vaultOwnerUsersAndRoles": [], "vaultOwnerUsersAndRolesIDs": [], "vaultSecurityLevel": 0, "vaultType": 0, "version": 1, "isEmpty": false})";
} // namespace

QV_DEFINE_RECORD(RepositorySettings, QV_FIELDS_RepositorySettings, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(RepositorySettings, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
