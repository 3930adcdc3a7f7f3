#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/SecureAttachmentType.h"

namespace models {

// What every item attached to a secure message carries. Each kind of item derives from it
// and adds its "content" row last; a list held under this type writes every item in the
// form of its own kind.
#define QV_FIELDS_BaseSecureMessageAttachment(X) \
    X(id,              setId,              "id",              Text, _,                    0) \
    X(type,            setType,            "type",            Enum, SecureAttachmentType, 0) \
    X(recipientUserId, setRecipientUserId, "recipientUserId", Text, _,                    0) \
    X(senderUserId,    setSenderUserId,    "senderUserId",    Text, _,                    0) \
    X(title,           setTitle,           "title",           Text, _,                    0)
class BaseSecureMessageAttachment : public Record {
    QV_RECORD(BaseSecureMessageAttachment, Record, QV_FIELDS_BaseSecureMessageAttachment)
};

} // namespace models
