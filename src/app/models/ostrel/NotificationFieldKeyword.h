#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// A keyword field of a server notification.
#define QV_FIELDS_NotificationFieldKeyword(X) \
    X(name,  setName,  "name",  Text, _, 0) \
    X(value, setValue, "value", Text, _, 0) \
    X(type,  setType,  "type",  Text, _, 0)
class NotificationFieldKeyword : public Record {
    QV_RECORD(NotificationFieldKeyword, Record, QV_FIELDS_NotificationFieldKeyword)
};

} // namespace models
