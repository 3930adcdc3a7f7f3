#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/ostrel/NotificationFieldKeyword.h"

namespace models {

// A notification of the signed-in server user. "status" is the position in NotificationStatus
// (0 unread, 1 read); none counts as unread.
#define QV_FIELDS_UserNotification(X) \
    X(id,         setId,         "id",         Text,       _,                        0) \
    X(isPinned,   setIsPinned,   "isPinned",   Bool,       _,                        0) \
    X(relationId, setRelationId, "relationId", Text,       _,                        0) \
    X(title,      setTitle,      "title",      Text,       _,                        0) \
    X(type,       setType,       "type",       Text,       _,                        0) \
    X(subtype,    setSubtype,    "subtype",    Text,       _,                        0) \
    X(status,     setStatus,     "status",     Int,        _,                        0) \
    X(level,      setLevel,      "level",      Int,        _,                        0) \
    X(fields,     setFields,     "fields",     RecordList, NotificationFieldKeyword, 0) \
    X(date,       setDate,       "date",       Text,       _,                        0)
class UserNotification : public Record {
    QV_RECORD(UserNotification, Record, QV_FIELDS_UserNotification)
};

} // namespace models
