#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/SaveResult.h"

namespace models {

// The result of restoring or purging one deleted attachment.
#define QV_FIELDS_AttachmentHistoryActionResult(X) \
    X(attachmentId, setAttachmentId, "attachmentId", Text,          _,                                     0) \
    X(saveResult,   setSaveResult,   "saveResult",   Enum,          SaveResult,                            0)
class AttachmentHistoryActionResult : public Record {
    QV_RECORD(AttachmentHistoryActionResult, Record, QV_FIELDS_AttachmentHistoryActionResult)
};

} // namespace models
