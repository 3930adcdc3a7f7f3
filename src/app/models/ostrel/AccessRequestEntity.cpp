#include "models/ostrel/AccessRequestEntity.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"authorizationMessage": "", "authorizedDuration": "", "authorizedDurationDisplay": "", "authorizedLoggedUserName": "", "authorizedPermissionDisplayName": "", "authorizedPermissionSetID": "", "authorizedPermissionSetName": "", "authorizedUserID": "", "authorizedUserName": "", "connectionGroupResolved": "", "connectionID": "", "connectionName": "", "connectionNameResolved": "", "connectionSubType": "", "id": "", "lockedByID": "", "parentID": "", "repositoryID": "", "requestedActionText": "", "requestedDurationDisplay": "", "requestedLoggedUserName": "", "requestedPermissionDisplayName": "", "requestedPermissionSetID": "", "requestedPermissionSetName": "", "requestedToID": "", "requestedUserID": "", "requestedUserName": "", "requestMessage": "", "signature": "", "statusText": "", "connectionType": 0, "locked": false, "requestedAction": 0, "requestedDuration": 0, "resolvedAction": 0, "status": 0})";
} // namespace

QV_DEFINE_RECORD(AccessRequestEntity, QV_FIELDS_AccessRequestEntity, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(AccessRequestEntity, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
