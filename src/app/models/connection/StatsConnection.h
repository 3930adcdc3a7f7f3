#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

// Counts about an entry. Nothing in it takes variables, so its twin carries nothing and
// the resolved settings never hold it.
#define QV_FIELDS_StatsConnection(X) \
    X(attachmentCount,         setAttachmentCount,         "AttachmentCount",          Int,   _,  0) \
    X(attachmentPrivateCount,  setAttachmentPrivateCount,  "AttachmentPrivateCount",   Int,   _,  0) \
    X(handbookCount,           setHandbookCount,           "HandbookCount",            Int,   _,  0) \
    X(handbookCountHasValue,   setHandbookCountHasValue,   "HandbookCountHasValue",    Bool,  _,  0) \
    X(isComputed,              setIsComputed,              "IsComputed",               Bool,  _,  0) \
    X(isComputing,             setIsComputing,             "IsComputing",              Bool,  _,  0) \
    X(isEmpty,                 setIsEmpty,                 "IsEmpty",                  Bool,  _,  0) \
    X(todoOpenCount,           setTodoOpenCount,           "TodoOpenCount",            Int,   _,  0)

class StatsConnection : public BaseConnection {
    QV_RECORD(StatsConnection, BaseConnection, QV_FIELDS_StatsConnection)
};

} // namespace models
