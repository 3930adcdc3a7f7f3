#pragma once

#include "models/RecordMacros.h"
#include "models/connection/DocumentConnection.h"
#include "models/enums/ConnectionDisplayMode.h"

#include <QString>

namespace models {

// One file attached to an entry, as the attachment services of both back ends send and
// store it. "AttachmentData" first, "UnknownProperties" last; "SafePassword" holds the
// typed password or its protected form (isProtectedPassword).
#define QV_FIELDS_AttachmentItem(X) \
    X(attachmentData,             setAttachmentData,             "AttachmentData",             Any,      _,                     0) \
    X(connectionID,               setConnectionID,               "ConnectionID",               Text,     _,                     0) \
    X(connectionIDString,         setConnectionIDString,         "ConnectionIDString",         Text,     _,                     0) \
    X(createdBy,                  setCreatedBy,                  "CreatedBy",                  Text,     _,                     0) \
    X(creationDate,               setCreationDate,               "CreationDate",               DateTime, _,                     0) \
    X(creationDateTime,           setCreationDateTime,           "CreationDateTime",           DateTime, _,                     0) \
    X(description,                setDescription,                "Description",                Text,     _,                     0) \
    X(displayMode,                setDisplayMode,                "DisplayMode",                Enum,     ConnectionDisplayMode, 0) \
    X(document,                   setDocument,                   "Document",                   Record,   DocumentConnection,    0) \
    X(filename,                   setFilename,                   "Filename",                   Text,     _,                     0) \
    X(formattedLocalCreationDate, setFormattedLocalCreationDate, "FormattedLocalCreationDate", Text,     _,                     0) \
    X(formattedSize,              setFormattedSize,              "FormattedSize",              Text,     _,                     0) \
    X(groupName,                  setGroupName,                  "GroupName",                  Text,     _,                     0) \
    X(historyID,                  setHistoryID,                  "HistoryID",                  Text,     _,                     0) \
    X(id,                         setId,                         "ID",                         Text,     _,                     0) \
    X(idString,                   setIdString,                   "IDString",                   Text,     _,                     0) \
    X(isPrivate,                  setIsPrivate,                  "IsPrivate",                  Bool,     _,                     0) \
    X(localCreationDate,          setLocalCreationDate,          "LocalCreationDate",          DateTime, _,                     0) \
    X(localModifiedDate,          setLocalModifiedDate,          "LocalModifiedDate",          DateTime, _,                     0) \
    X(modifiedDate,               setModifiedDate,               "ModifiedDate",               DateTime, _,                     0) \
    X(modifiedLoggedUsername,     setModifiedLoggedUsername,     "ModifiedLoggedUsername",     Text,     _,                     0) \
    X(modifiedUsername,           setModifiedUsername,           "ModifiedUsername",           Text,     _,                     0) \
    X(privateSubType,             setPrivateSubType,             "PrivateSubType",             Text,     _,                     0) \
    X(safePassword,               setSafePassword,               "SafePassword",               Text,     _,                     Secret) \
    X(size,                       setSize,                       "Size",                       Int,      _,                     0) \
    X(title,                      setTitle,                      "Title",                      Text,     _,                     0) \
    X(unknownProperties,          setUnknownProperties,          "UnknownProperties",          RawList,  _,                     0)

class AttachmentItem : public Record {
    QV_RECORD(AttachmentItem, Record, QV_FIELDS_AttachmentItem)

public:
    // True when `safePassword` holds the protected form of a password: the JSON text of an
    // object with a text "Data" and a number "Type". Told apart by parsing, since a typed
    // password may well contain the text "Data".
    static bool isProtectedPassword(const QString& safePassword);
};

} // namespace models
