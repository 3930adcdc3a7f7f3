#include "models/EntryPermission.h"

#include "core/Translate.h"

namespace models {

namespace {
constexpr auto kExact = RecordOptions::KeyLookup::Exact;
}

QV_DEFINE_RECORD(EntryPermission, QV_FIELDS_EntryPermission, .keyLookup = kExact, .writeNulls = false)
QV_DEFINE_RECORD(EntryPermissionRole, QV_FIELDS_EntryPermissionRole, .keyLookup = kExact)
QV_DEFINE_RECORD(EntryPermissionAssignment, QV_FIELDS_EntryPermissionAssignment, .keyLookup = kExact)
QV_DEFINE_RECORD(EntryPermissions, QV_FIELDS_EntryPermissions, .keyLookup = kExact)
QV_DEFINE_RECORD(ExpireBool, QV_FIELDS_ExpireBool, .keyLookup = kExact)
QV_DEFINE_RECORD(EntryTemporaryPermission, QV_FIELDS_EntryTemporaryPermission, .keyLookup = kExact,
                 .writeNulls = false)
QV_DEFINE_RECORD(EntryRole, QV_FIELDS_EntryRole, .keyLookup = kExact)
QV_DEFINE_RECORD(VaultRole, QV_FIELDS_VaultRole, .keyLookup = kExact)

bool EntryPermission::flagAt(int index) const
{
    return getBool(index).value_or(false);
}

void EntryPermission::setFlagAt(int index, bool value)
{
    putBool(index, value);
}

EntryPermission EntryPermission::admin()
{
    EntryPermission out;
    for (int i = 0; i < kFlagCount; ++i)
        out.setFlagAt(i, true);
    return out;
}

EntryPermission EntryPermission::reader()
{
    EntryPermission out;
    out.setViewEntries(true);
    return out;
}

EntryPermission EntryPermission::mergeTemporaryPermission(const EntryPermission& permission,
                                                          const EntryTemporaryPermission& temporary)
{
    static_assert(int(EntryTemporaryPermission::kFlagCount) == int(kFlagCount));
    EntryPermission out;
    for (int i = 0; i < kFlagCount; ++i) {
        const ExpireBool* grant = temporary.grantAt(i);
        out.setFlagAt(i, permission.flagAt(i) || (grant && grant->isLive()));
    }
    return out;
}

EntryPermission EntryPermission::mergeVaultPermission(const EntryPermission& permission,
                                                      const VaultPermission* vaultPermission)
{
    EntryPermission out;
    const RecordType& vaultType = VaultPermission::staticType();
    for (int i = 0; i < kFlagCount; ++i) {
        bool value = permission.flagAt(i);
        if (!value && vaultPermission) {
            // The vault flag of the same name; the vault-only flags take no part.
            const int vaultIndex = vaultType.indexOfKey(staticType().field(i).key);
            value = vaultIndex >= 0 && vaultPermission->flagAt(vaultIndex);
        }
        out.setFlagAt(i, value);
    }
    return out;
}

QString EntryPermission::getPermissionDeniedString(int reason)
{
    switch (reason) {
    case 1:
        return Translate(QStringLiteral("lblCannotEditEntry"));
    case 2:
        return Translate(QStringLiteral("lblCannotDeleteEntry"));
    case 3:
        return Translate(QStringLiteral("lblCannotMoveEntry"));
    default:
        return Translate(QStringLiteral("lblEntryIsSealed"));
    }
}

EntryPermissionRole EntryPermissionRole::fromEntryPermission(std::optional<QString> roleId,
                                                             const EntryPermission* permission)
{
    EntryPermissionRole out;
    for (int i = 0; i < kFlagCount; ++i)
        out.setFlagAt(i, permission && permission->flagAt(i));
    out.setRoleId(std::move(roleId));
    return out;
}

} // namespace models
