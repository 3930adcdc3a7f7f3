#include "models/ostrel/PartialConnectionPermissions.h"

namespace models {

namespace {
const char* const kAllFalse = R"({"canView": false, "canAdd": false, "canEdit": false, "canEditHandbook": false, "canDeleteHandbook": false, "canEditInformation": false, "canExecute": false, "canDelete": false, "canViewConnectionHistory": false, "canViewHandbook": false, "canCopyPassword": false, "canViewPassword": false, "canViewPasswordHistory": false, "canViewAttachments": false, "canManageAttachments": false, "canEditSecurity": false, "canViewServerLogs": false, "canExport": false, "canMove": false, "canCreateTemporaryAccessRequest": false, "canGrantTemporaryAccess": false, "canViewSensitiveInformation": false, "canResetPassword": false, "canApproveCheckout": false, "canCheckout": false, "canForceCheckin": false, "canReadLogs": false, "canEditVpnSSHGateway": false, "canEditSessionsRecoding": false})";
} // namespace

QV_DEFINE_RECORD(PartialConnectionPermissions, QV_FIELDS_PartialConnectionPermissions,
                 .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(PartialConnectionPermissions, .readDefaults = kAllFalse, .newDefaults = kAllFalse)

PartialConnectionPermissions PartialConnectionPermissions::merge(const PartialConnectionPermissions* first,
                                                                 const PartialConnectionPermissions* second)
{
    PartialConnectionPermissions merged;
    for (int index = 0; index < kFieldCount; ++index) {
        const auto granted = [index](const PartialConnectionPermissions* set) {
            const FieldValue* value = set ? set->fieldValueAt(index) : nullptr;
            return value && std::get<bool>(*value);
        };
        merged.setFieldValueAt(index, FieldValue(granted(first) || granted(second)));
    }
    return merged;
}

} // namespace models
