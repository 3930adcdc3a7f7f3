#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/ostrel/BaseSecureMessageAttachment.h"

namespace models {

// The body of a secure message to users and groups of a server; written only. Each attachment
// is written in the form of its own kind.
#define QV_FIELDS_SecureMessageSaveModel(X) \
    X(attachments,        setAttachments,        "attachments",        RecordList, BaseSecureMessageAttachment, 0) \
    X(creationDate,       setCreationDate,       "creationDate",       Text,       _,                           0) \
    X(expiresDate,        setExpiresDate,        "expiresDate",        Text,       _,                           0) \
    X(message,            setMessage,            "message",            Text,       _,                           0) \
    X(priority,           setPriority,           "priority",           Int,        _,                           0) \
    X(recipientIds,       setRecipientIds,       "recipientIds",       TextList,   _,                           StrictList) \
    X(groupRecipientIds,  setGroupRecipientIds,  "groupRecipientIds",  TextList,   _,                           StrictList) \
    X(recipientUsernames, setRecipientUsernames, "recipientUsernames", RawList,    _,                           0) \
    X(senderUserId,       setSenderUserId,       "senderUserId",       Text,       _,                           0) \
    X(subject,            setSubject,            "subject",            Text,       _,                           0)
class SecureMessageSaveModel : public Record {
    QV_RECORD(SecureMessageSaveModel, Record, QV_FIELDS_SecureMessageSaveModel)
};

} // namespace models
