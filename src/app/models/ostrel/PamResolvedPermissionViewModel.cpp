#include "models/ostrel/PamResolvedPermissionViewModel.h"

namespace models {

namespace {
const char* const kNoRights = R"({"canApproveCheckoutRequest": false, "canArchiveLog": false, "canCreateAccount": false, "canCreatePermission": false, "canCreateTeamFolder": false, "canDeleteAccount": false, "canDeleteHandbook": false, "canDeletePendingCheckout": false, "canDeletePermission": false, "canDeleteTeamFolder": false, "canEditHandbook": false, "canExecuteSensitiveData": false, "canExportAccount": false, "canExportFolder": false, "canForceCheckin": false, "canListAccount": false, "canListTeamFolder": false, "canManageAttachment": false, "canMove": false, "canPurgeLog": false, "canReadAccount": false, "canReadLog": false, "canReadPermission": false, "canReadSensitiveData": false, "canReadTeamFolder": false, "canRotateSensitiveData": false, "canUpdateAccount": false, "canUpdatePermission": false, "canUpdateSensitiveData": false, "canUpdateTeamFolder": false, "canViewAttachment": false, "canViewHandbook": false, "canViewPasswordHistory": false})";
} // namespace

QV_DEFINE_RECORD(PamResolvedPermissionViewModel, QV_FIELDS_PamResolvedPermissionViewModel,
                 .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(PamResolvedPermissionViewModel, .readDefaults = kNoRights, .newDefaults = kNoRights)

} // namespace models
