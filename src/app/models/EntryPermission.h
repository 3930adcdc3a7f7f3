#pragma once

#include "models/RecordDefaults.h"
#include "models/RecordMacros.h"
#include "models/VaultPermission.h"

#include <QString>

namespace models {

// The nineteen rights on a cloud entry. A missing flag is false, so a flag is always
// written; the service's effective permission of the signed-in user arrives in this
// form, and the client builds it for synthetic entries and merged grants.
#define QV_FIELDS_EntryPermission(X) \
    X(addEntries, setAddEntries, "addEntries", Bool, _, Defaulted) \
    X(deleteEntries, setDeleteEntries, "deleteEntries", Bool, _, Defaulted) \
    X(editEntries, setEditEntries, "editEntries", Bool, _, Defaulted) \
    X(executeEntries, setExecuteEntries, "executeEntries", Bool, _, Defaulted) \
    X(manageAttachments, setManageAttachments, "manageAttachments", Bool, _, Defaulted) \
    X(manageDocumentation, setManageDocumentation, "manageDocumentation", Bool, _, Defaulted) \
    X(viewEntries, setViewEntries, "viewEntries", Bool, _, Defaulted) \
    X(viewEntryHistory, setViewEntryHistory, "viewEntryHistory", Bool, _, Defaulted) \
    X(viewEntryLogs, setViewEntryLogs, "viewEntryLogs", Bool, _, Defaulted) \
    X(viewPassword, setViewPassword, "viewPassword", Bool, _, Defaulted) \
    X(viewPasswordHistory, setViewPasswordHistory, "viewPasswordHistory", Bool, _, Defaulted) \
    X(viewSensitive, setViewSensitive, "viewSensitive", Bool, _, Defaulted) \
    X(viewSensitiveHistory, setViewSensitiveHistory, "viewSensitiveHistory", Bool, _, Defaulted) \
    X(forceCheckin, setForceCheckin, "forceCheckin", Bool, _, Defaulted) \
    X(approveCheckout, setApproveCheckout, "approveCheckout", Bool, _, Defaulted) \
    X(temporaryAccessApprover, setTemporaryAccessApprover, "temporaryAccessApprover", Bool, _, Defaulted) \
    X(viewRecordings, setViewRecordings, "viewRecordings", Bool, _, Defaulted) \
    X(editVPNSSHGatewayConfiguration, setEditVPNSSHGatewayConfiguration, "editVPNSSHGatewayConfiguration", Bool, _, Defaulted) \
    X(editSessionRecordingConfiguration, setEditSessionRecordingConfiguration, "editSessionRecordingConfiguration", Bool, _, Defaulted)
class EntryPermission : public Record {
    QV_RECORD(EntryPermission, Record, QV_FIELDS_EntryPermission)

    static constexpr int kFlagCount = kFieldCount;
    bool flagAt(int index) const;
    void setFlagAt(int index, bool value);

    static EntryPermission admin();
    static EntryPermission reader();
    // The permission with the live temporary grants added: a grant counts while it has
    // a minute or more left and its value is true. Never removes a right.
    static EntryPermission mergeTemporaryPermission(const EntryPermission& permission,
                                                    const class EntryTemporaryPermission& temporary);
    // The entry flags, each completed by the vault flag of the same name.
    static EntryPermission mergeVaultPermission(const EntryPermission& permission,
                                                const VaultPermission* vaultPermission);
    // The localised refusal for a reason code of the folder checks.
    static QString getPermissionDeniedString(int reason);
};

// An assignment on an entry: the flags, or the entry role that stands for them. Every
// key is written, "roleId" last.
#define QV_FIELDS_EntryPermissionRole(X) X(roleId, setRoleId, "roleId", Text, _, 0)
class EntryPermissionRole : public EntryPermission {
    QV_RECORD(EntryPermissionRole, EntryPermission, QV_FIELDS_EntryPermissionRole)

    static EntryPermissionRole fromEntryPermission(std::optional<QString> roleId, const EntryPermission* permission);
};

// One member of a user or group map of an entry.
#define QV_FIELDS_EntryPermissionAssignment(X) \
    X(key, setKey, "key", Text, _, 0) \
    X(role, setRole, "role", Record, EntryPermissionRole, 0)
class EntryPermissionAssignment : public Record {
    QV_RECORD(EntryPermissionAssignment, Record, QV_FIELDS_EntryPermissionAssignment)
};

// The assignments set on an entry, per group and per user id. A missing or null map
// reads as an empty one, and both are always written.
#define QV_FIELDS_EntryPermissions(X) \
    X(groups, setGroups, "groups", RecordList, EntryPermissionAssignment, KeyedObject | Defaulted) \
    X(users, setUsers, "users", RecordList, EntryPermissionAssignment, KeyedObject | Defaulted)
class EntryPermissions : public Record {
    QV_RECORD(EntryPermissions, Record, QV_FIELDS_EntryPermissions)
};

// A temporary grant: the granted value and the minutes it has left.
#define QV_FIELDS_ExpireBool(X) \
    X(expireInMinutes, setExpireInMinutes, "expireInMinutes", Int, _, 0) \
    X(value, setValue, "value", Bool, _, 0)
class ExpireBool : public Record {
    QV_RECORD(ExpireBool, Record, QV_FIELDS_ExpireBool)

    // The grant counts: a minute or more left and the value true.
    bool isLive() const { return expireInMinutes().value_or(0) >= 1 && value().value_or(false); }
};

// The nineteen rights as temporary grants; only the grants that exist are written.
#define QV_FIELDS_EntryTemporaryPermission(X) \
    X(addEntries, setAddEntries, "addEntries", Record, ExpireBool, 0) \
    X(deleteEntries, setDeleteEntries, "deleteEntries", Record, ExpireBool, 0) \
    X(editEntries, setEditEntries, "editEntries", Record, ExpireBool, 0) \
    X(executeEntries, setExecuteEntries, "executeEntries", Record, ExpireBool, 0) \
    X(manageAttachments, setManageAttachments, "manageAttachments", Record, ExpireBool, 0) \
    X(manageDocumentation, setManageDocumentation, "manageDocumentation", Record, ExpireBool, 0) \
    X(viewEntries, setViewEntries, "viewEntries", Record, ExpireBool, 0) \
    X(viewEntryHistory, setViewEntryHistory, "viewEntryHistory", Record, ExpireBool, 0) \
    X(viewEntryLogs, setViewEntryLogs, "viewEntryLogs", Record, ExpireBool, 0) \
    X(viewPassword, setViewPassword, "viewPassword", Record, ExpireBool, 0) \
    X(viewPasswordHistory, setViewPasswordHistory, "viewPasswordHistory", Record, ExpireBool, 0) \
    X(viewSensitive, setViewSensitive, "viewSensitive", Record, ExpireBool, 0) \
    X(viewSensitiveHistory, setViewSensitiveHistory, "viewSensitiveHistory", Record, ExpireBool, 0) \
    X(forceCheckin, setForceCheckin, "forceCheckin", Record, ExpireBool, 0) \
    X(approveCheckout, setApproveCheckout, "approveCheckout", Record, ExpireBool, 0) \
    X(temporaryAccessApprover, setTemporaryAccessApprover, "temporaryAccessApprover", Record, ExpireBool, 0) \
    X(viewRecordings, setViewRecordings, "viewRecordings", Record, ExpireBool, 0) \
    X(editVPNSSHGatewayConfiguration, setEditVPNSSHGatewayConfiguration, "editVPNSSHGatewayConfiguration", Record, ExpireBool, 0) \
    X(editSessionRecordingConfiguration, setEditSessionRecordingConfiguration, "editSessionRecordingConfiguration", Record, ExpireBool, 0)
class EntryTemporaryPermission : public Record {
    QV_RECORD(EntryTemporaryPermission, Record, QV_FIELDS_EntryTemporaryPermission)

    static constexpr int kFlagCount = kFieldCount;
    const ExpireBool* grantAt(int index) const { return static_cast<const ExpireBool*>(getRecord(index)); }
};

// A named entry role of the data source.
#define QV_FIELDS_EntryRole(X) \
    X(id, setId, "id", Text, _, 0) \
    X(name, setName, "name", Text, _, 0) \
    X(permission, setPermission, "permission", Record, EntryPermission, 0)
class EntryRole : public Record {
    QV_RECORD(EntryRole, Record, QV_FIELDS_EntryRole)
};

// A named vault role of the data source.
#define QV_FIELDS_VaultRole(X) \
    X(id, setId, "id", Text, _, 0) \
    X(name, setName, "name", Text, _, 0) \
    X(permission, setPermission, "permission", Record, VaultPermission, 0)
class VaultRole : public Record {
    QV_RECORD(VaultRole, Record, QV_FIELDS_VaultRole)
};

} // namespace models
