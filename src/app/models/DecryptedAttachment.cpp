#include "models/DecryptedAttachment.h"

namespace models {

QV_DEFINE_RECORD(DecryptedAttachment, QV_FIELDS_DecryptedAttachment, .keyLookup = RecordOptions::KeyLookup::Exact)

std::optional<DecryptedAttachment> DecryptedAttachment::fromDecrypted(const Attachment& attachment, const Json& item)
{
    if (!item.is_object() || item.empty())
        return std::nullopt;
    DecryptedAttachment decrypted = DecryptedAttachment::fromJson(attachment.toJson());
    decrypted.setItem(AttachmentItem::fromJson(item));
    return decrypted;
}

} // namespace models
