#pragma once

#include "models/RecordDefaults.h"
#include "models/RecordMacros.h"

namespace models {

// The vault-level rights of one principal. A missing flag is false, and every flag is
// always written.
#define QV_FIELDS_VaultPermission(X)                                                                               \
    X(viewVault, setViewVault, "viewVault", Bool, _, Defaulted)                                                    \
    X(manageVault, setManageVault, "manageVault", Bool, _, Defaulted)                                              \
    X(addEntries, setAddEntries, "addEntries", Bool, _, Defaulted)                                                 \
    X(editEntries, setEditEntries, "editEntries", Bool, _, Defaulted)                                              \
    X(deleteEntries, setDeleteEntries, "deleteEntries", Bool, _, Defaulted)                                        \
    X(restoreEntries, setRestoreEntries, "restoreEntries", Bool, _, Defaulted)                                     \
    X(executeEntries, setExecuteEntries, "executeEntries", Bool, _, Defaulted)                                     \
    X(viewPassword, setViewPassword, "viewPassword", Bool, _, Defaulted)                                           \
    X(viewPasswordHistory, setViewPasswordHistory, "viewPasswordHistory", Bool, _, Defaulted)                      \
    X(clearHistory, setClearHistory, "clearHistory", Bool, _, Defaulted)                                           \
    X(manageAttachments, setManageAttachments, "manageAttachments", Bool, _, Defaulted)                            \
    X(manageDocumentation, setManageDocumentation, "manageDocumentation", Bool, _, Defaulted)                      \
    X(viewEntryLogs, setViewEntryLogs, "viewEntryLogs", Bool, _, Defaulted)                                        \
    X(viewEntryHistory, setViewEntryHistory, "viewEntryHistory", Bool, _, Defaulted)                               \
    X(viewActivityLogs, setViewActivityLogs, "viewActivityLogs", Bool, _, Defaulted)                               \
    X(viewDeletedEntries, setViewDeletedEntries, "viewDeletedEntries", Bool, _, Defaulted)                         \
    X(exportEntries, setExportEntries, "exportEntries", Bool, _, Defaulted)                                        \
    X(temporaryAccessApprover, setTemporaryAccessApprover, "temporaryAccessApprover", Bool, _, Defaulted)          \
    X(viewSensitiveHistory, setViewSensitiveHistory, "viewSensitiveHistory", Bool, _, Defaulted)                   \
    X(viewSensitive, setViewSensitive, "viewSensitive", Bool, _, Defaulted)                                        \
    X(forceCheckin, setForceCheckin, "forceCheckin", Bool, _, Defaulted)                                           \
    X(approveCheckout, setApproveCheckout, "approveCheckout", Bool, _, Defaulted)                                  \
    X(viewEntries, setViewEntries, "viewEntries", Bool, _, Defaulted)                                              \
    X(viewRecordings, setViewRecordings, "viewRecordings", Bool, _, Defaulted)                                     \
    X(editVPNSSHGatewayConfiguration, setEditVPNSSHGatewayConfiguration, "editVPNSSHGatewayConfiguration", Bool, _, \
      Defaulted)                                                                                                   \
    X(editSessionRecordingConfiguration, setEditSessionRecordingConfiguration,                                     \
      "editSessionRecordingConfiguration", Bool, _, Defaulted)
class VaultPermission : public Record {
    QV_RECORD(VaultPermission, Record, QV_FIELDS_VaultPermission)

    static VaultPermission admin();
    static VaultPermission empty() { return VaultPermission(); }
    // Flag-wise or; neither input changes.
    static VaultPermission merge(const VaultPermission& first, const VaultPermission& second);
    // The rows of the flags, in table order.
    static constexpr int kFlagCount = kFieldCount;
    bool flagAt(int index) const;
    void setFlagAt(int index, bool value);
};

// An assignment on a vault: the flags, or the vault role that stands for them.
#define QV_FIELDS_VaultPermissionRole(X) X(roleId, setRoleId, "roleId", Text, _, 0)
class VaultPermissionRole : public VaultPermission {
    QV_RECORD(VaultPermissionRole, VaultPermission, QV_FIELDS_VaultPermissionRole)

    // Every flag of the permission but the two check-out approvals, which an access
    // request never asks for.
    static VaultPermissionRole fromVaultPermission(std::optional<QString> roleId, const VaultPermission& permission);
};

// One member of a user or group map: the id and its assignment (none for a null).
#define QV_FIELDS_VaultPermissionAssignment(X)                                                                     \
    X(key, setKey, "key", Text, _, 0)                                                                              \
    X(role, setRole, "role", Record, VaultPermissionRole, 0)
class VaultPermissionAssignment : public Record {
    QV_RECORD(VaultPermissionAssignment, Record, QV_FIELDS_VaultPermissionAssignment)
};

// The assignments of users and groups on a vault. A missing map stays missing (null).
#define QV_FIELDS_VaultPermissions(X)                                                                              \
    X(users, setUsers, "users", RecordList, VaultPermissionAssignment, KeyedObject)                                \
    X(groups, setGroups, "groups", RecordList, VaultPermissionAssignment, KeyedObject)
class VaultPermissions : public Record {
    QV_RECORD(VaultPermissions, Record, QV_FIELDS_VaultPermissions)

    // The assignment under `id` in a map (null when absent or null).
    static const VaultPermissionRole* find(const RecordList* map, const QString& id);
};

} // namespace models
