#pragma once

#include "models/Attachment.h"
#include "models/connection/AttachmentItem.h"

#include <optional>

namespace models {

// A cloud attachment with its item decrypted. Written as JSON it is the stored
// attachment: the decrypted item and the key never travel with it.
#define QV_FIELDS_DecryptedAttachment(X)                                                                           \
    X(item, setItem, "item", Record, AttachmentItem, NoRead | NoWrite)                                             \
    X(passwordKey, setPasswordKey, "passwordKey", Text, _, NoRead | NoWrite | Secret)
class DecryptedAttachment : public Attachment {
    QV_RECORD(DecryptedAttachment, Attachment, QV_FIELDS_DecryptedAttachment)

    // The stored attachment with its decrypted item (the decrypted JSON object). None when
    // the item is empty or not an object: such an attachment is left out of the lists.
    // An item of the wrong JSON types raises the record read error.
    static std::optional<DecryptedAttachment> fromDecrypted(const Attachment& attachment, const Json& item);
};

} // namespace models
