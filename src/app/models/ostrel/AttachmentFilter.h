#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// The body that lists the private attachments of an entry.
#define QV_FIELDS_AttachmentFilter(X) \
    X(connectionId,      setConnectionId,      "connectionId",      Text,          _,                                     0) \
    X(officeCacheSync,   setOfficeCacheSync,   "officeCacheSync",   Bool,          _,                                     0) \
    X(offlineCacheSync,  setOfflineCacheSync,  "offlineCacheSync",  Bool,          _,                                     0) \
    X(privateSubType,    setPrivateSubType,    "privateSubType",    Text,          _,                                     0) \
    X(unknownProperties, setUnknownProperties, "unknownProperties", RawList,       _,                                     0)
class AttachmentFilter : public Record {
    QV_RECORD(AttachmentFilter, Record, QV_FIELDS_AttachmentFilter)

public:
    static AttachmentFilter forEntry(const QString& entryId);
};

} // namespace models
