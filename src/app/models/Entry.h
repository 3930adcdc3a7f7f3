#pragma once

#include "models/Audit.h"
#include "models/EntryPermission.h"
#include "models/RecordMacros.h"

namespace models {

// What the cloud service itself can read of an entry: its name, place, kind, the
// per-entry keys when the client holds them, and the permission sets on it. Only the
// keys that are set are written.
#define QV_FIELDS_EntryMetaData(X)                                                                                 \
    X(description, setDescription, "description", Text, _, 0)                                                      \
    X(name, setName, "name", Text, _, 0)                                                                           \
    X(version, setVersion, "version", Int, _, 0)                                                                   \
    X(sensitiveKey, setSensitiveKey, "sensitiveKey", Text, _, Secret)                                              \
    X(passwordKey, setPasswordKey, "passwordKey", Text, _, Secret)                                                 \
    X(passwordChanged, setPasswordChanged, "passwordChanged", DateTime, _, 0)                                      \
    X(type, setType, "type", Int, _, 0)                                                                            \
    X(permissions, setPermissions, "permissions", Record, EntryPermissions, 0)                                     \
    X(parentId, setParentId, "parentId", Text, _, 0)                                                               \
    X(vaultVersion, setVaultVersion, "vaultVersion", Int, _, 0)                                                    \
    X(connectionType, setConnectionType, "connectionType", Int, _, 0)                                              \
    X(targetEntryId, setTargetEntryId, "targetEntryId", Text, _, 0)
class EntryMetaData : public Record {
    QV_RECORD(EntryMetaData, Record, QV_FIELDS_EntryMetaData)
};

// An entry as the cloud service stores and sends it. "data" holds the settings record
// encrypted with the company key (Base64), or in an older form the JSON in clear; it is
// opaque here. "vaultId" and "offlineCreationDate" are the client's own bookkeeping for
// the local store and never travel as JSON. Only the keys that are set are written.
#define QV_FIELDS_Entry(X)                                                                                         \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(audit, setAudit, "audit", Record, Audit, 0)                                                                  \
    X(data, setData, "data", Text, _, Secret)                                                                      \
    X(metadata, setMetadata, "metadata", Record, EntryMetaData, 0)                                                 \
    X(sensitiveKey, setSensitiveKey, "sensitiveKey", Text, _, Secret)                                              \
    X(passwordKey, setPasswordKey, "passwordKey", Text, _, Secret)                                                 \
    X(attachments, setAttachments, "attachments", TextList, _, 0)                                                  \
    X(version, setVersion, "version", Text, _, 0)                                                                  \
    X(aggregatedUserPermissions, setAggregatedUserPermissions, "aggregatedUserPermissions", Record,                \
      EntryPermission, 0)                                                                                          \
    X(aggregatedUserTemporaryPermissions, setAggregatedUserTemporaryPermissions,                                   \
      "aggregatedUserTemporaryPermissions", Record, EntryTemporaryPermission, 0)                                   \
    X(vaultId, setVaultId, "vaultId", Text, _, NoRead | NoWrite)                                                   \
    X(offlineCreationDate, setOfflineCreationDate, "offlineCreationDate", DateTime, _, NoRead | NoWrite)
class Entry : public Record {
    QV_RECORD(Entry, Record, QV_FIELDS_Entry)

    // A new entry, stamped with the current local time as its offline creation date.
    static Entry create();

    // The root of a vault: metadata type 4, connection type 92, or the name "[Root]"
    // exactly.
    bool isRootEntry() const;
    // A privileged-access entry by its metadata (connection type 124 or 145).
    bool isPamEntry() const;

    static constexpr qint64 kRootType = 4;
    static constexpr qint64 kRootConnectionType = 92;
    static inline const QString kRootName = QStringLiteral("[Root]");
};

// The current local time as the record engine keeps it.
DateTime localNow();

} // namespace models
