#pragma once

#include "models/RecordMacros.h"
#include "models/enums/DocumentationType.h"

namespace models {

// The content of one decrypted documentation page.
#define QV_FIELDS_ConnectionHandbookPage(X) \
    X(changed,                         setChanged,                         "Changed",                         Bool,     _,                 0) \
    X(connectionID,                    setConnectionID,                    "ConnectionID",                    Text,     _,                 0) \
    X(creationDate,                    setCreationDate,                    "CreationDate",                    DateTime, _,                 0) \
    X(creationLoggedUsername,          setCreationLoggedUsername,          "CreationLoggedUsername",          Text,     _,                 0) \
    X(creationUsername,                setCreationUsername,                "CreationUsername",                Text,     _,                 0) \
    X(data,                            setData,                            "Data",                            Text,     _,                 0) \
    X(default_,                        setDefault,                         "Default",                         Bool,     _,                 0) \
    X(displayName,                     setDisplayName,                     "DisplayName",                     Text,     _,                 0) \
    X(displayNameWithDefaultIndicator, setDisplayNameWithDefaultIndicator, "DisplayNameWithDefaultIndicator", Text,     _,                 0) \
    X(documentationType,               setDocumentationType,               "DocumentationType",               Enum,     DocumentationType, 0) \
    X(id,                              setId,                              "ID",                              Text,     _,                 0) \
    X(idString,                        setIdString,                        "IDString",                        Text,     _,                 0) \
    X(modifiedDate,                    setModifiedDate,                    "ModifiedDate",                    DateTime, _,                 0) \
    X(modifiedLoggedUsername,          setModifiedLoggedUsername,          "ModifiedLoggedUsername",          Text,     _,                 0) \
    X(modifiedUsername,                setModifiedUsername,                "ModifiedUsername",                Text,     _,                 0) \
    X(name,                            setName,                            "Name",                            Text,     _,                 0) \
    X(sortPriority,                    setSortPriority,                    "SortPriority",                    Int,      _,                 0) \
    X(unknownProperties,               setUnknownProperties,               "UnknownProperties",               RawList,  _,                 0)

class ConnectionHandbookPage : public Record {
    QV_RECORD(ConnectionHandbookPage, Record, QV_FIELDS_ConnectionHandbookPage)
};

} // namespace models
