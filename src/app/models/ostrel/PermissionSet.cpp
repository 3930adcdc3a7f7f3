#include "models/ostrel/PermissionSet.h"
#include "models/RecordDefaults.h"
#include "models/RecordRules.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"add": false, "approveCheckoutRequest": false, "attachment": false, "checkout": false, "connectionHistory": false, "delete": false, "deleteHandbook": false, "displayName": "", "edit": false, "editAttachment": false, "editHandbook": false, "editInformation": false, "editSecurity": false, "execute": false, "forceCheckin": false, "handbook": false, "id": "", "inventory": false, "move": false, "name": "", "passwordHistory": false, "readLogs": false, "remoteTools": false, "resetPassword": false, "view": false, "viewPassword": false, "viewSensitiveInformation": false})";
} // namespace

QV_DEFINE_RECORD(PermissionSet, QV_FIELDS_PermissionSet, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(PermissionSet, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
