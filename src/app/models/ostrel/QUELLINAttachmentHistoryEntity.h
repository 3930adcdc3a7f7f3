#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// One deleted attachment of an entry, which the user may restore (by "attachmentID") or
// purge (by "id"). The reader gives missing texts as ""; a row built in code, standing for
// a missing one, has nothing set.
#define QV_FIELDS_QUELLINAttachmentHistoryEntity(X) \
    X(attachmentID, setAttachmentID, "attachmentID", Text,          _,                                     0) \
    X(creationDate, setCreationDate, "creationDate", DateTime,      _,                                     0) \
    X(filename,     setFilename,     "filename",     Text,          _,                                     0) \
    X(historyType,  setHistoryType,  "historyType",  Text,          _,                                     0) \
    X(id,           setId,           "id",           Text,          _,                                     0) \
    X(modifiedDate, setModifiedDate, "modifiedDate", DateTime,      _,                                     0) \
    X(username,     setUsername,     "username",     Text,          _,                                     0)
class QUELLINAttachmentHistoryEntity : public Record {
    QV_RECORD(QUELLINAttachmentHistoryEntity, Record, QV_FIELDS_QUELLINAttachmentHistoryEntity)
};

} // namespace models
