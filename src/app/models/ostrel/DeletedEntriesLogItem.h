#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/ConnectionType.h"

namespace models {

// One row of the log of deleted entries. A type code this client does not know reads as
// no type, so that a row of a newer server still shows.
#define QV_FIELDS_DeletedEntriesLogItem(X) \
    X(action,                 setAction,                 "action",                 Text,          _,                                     0) \
    X(connectionId,           setConnectionId,           "connectionId",           Text,          _,                                     0) \
    X(connectionSubType,      setConnectionSubType,      "connectionSubType",      Text,          _,                                     0) \
    X(connectionType,         setConnectionType,         "connectionType",         Enum,          ConnectionType,                        Lenient) \
    X(creationDate,           setCreationDate,           "creationDate",           DateTime,      _,                                     0) \
    X(groupName,              setGroupName,              "groupName",              Text,          _,                                     0) \
    X(id,                     setId,                     "id",                     Int,           _,                                     0) \
    X(modifiedDate,           setModifiedDate,           "modifiedDate",           DateTime,      _,                                     0) \
    X(modifiedLoggedUserName, setModifiedLoggedUserName, "modifiedLoggedUserName", Text,          _,                                     0) \
    X(modifiedUsername,       setModifiedUsername,       "modifiedUsername",       Text,          _,                                     0) \
    X(name,                   setName,                   "name",                   Text,          _,                                     0) \
    X(vaultId,                setVaultId,                "vaultId",                Text,          _,                                     0)
class DeletedEntriesLogItem : public Record {
    QV_RECORD(DeletedEntriesLogItem, Record, QV_FIELDS_DeletedEntriesLogItem)
};

} // namespace models
