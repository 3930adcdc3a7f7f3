#include "models/VaultPermission.h"

namespace models {

QV_DEFINE_RECORD(VaultPermission, QV_FIELDS_VaultPermission, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_DEFINE_RECORD(VaultPermissionRole, QV_FIELDS_VaultPermissionRole, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_DEFINE_RECORD(VaultPermissionAssignment, QV_FIELDS_VaultPermissionAssignment,
                 .keyLookup = RecordOptions::KeyLookup::Exact)
QV_DEFINE_RECORD(VaultPermissions, QV_FIELDS_VaultPermissions, .keyLookup = RecordOptions::KeyLookup::Exact)

bool VaultPermission::flagAt(int index) const
{
    return getBool(index).value_or(false);
}

void VaultPermission::setFlagAt(int index, bool value)
{
    putBool(index, value);
}

VaultPermission VaultPermission::admin()
{
    VaultPermission out;
    for (int i = 0; i < kFlagCount; ++i)
        out.setFlagAt(i, true);
    return out;
}

VaultPermission VaultPermission::merge(const VaultPermission& first, const VaultPermission& second)
{
    VaultPermission out;
    for (int i = 0; i < kFlagCount; ++i)
        out.setFlagAt(i, first.flagAt(i) || second.flagAt(i));
    return out;
}

VaultPermissionRole VaultPermissionRole::fromVaultPermission(std::optional<QString> roleId,
                                                             const VaultPermission& permission)
{
    VaultPermissionRole out;
    for (int i = 0; i < kFlagCount; ++i)
        out.setFlagAt(i, permission.flagAt(i));
    out.setForceCheckin(false);
    out.setApproveCheckout(false);
    out.setRoleId(std::move(roleId));
    return out;
}

const VaultPermissionRole* VaultPermissions::find(const RecordList* map, const QString& id)
{
    if (!map)
        return nullptr;
    for (const auto& box : *map) {
        const auto* assignment = box.as<VaultPermissionAssignment>();
        if (assignment && assignment->key() == id)
            return assignment->role();
    }
    return nullptr;
}

} // namespace models
