#include "models/EntryArguments.h"

#include "models/DecryptedEntry.h"
#include "models/RecordRules.h"
#include "models/Vault.h"
#include "models/ostrel/ValueTextForm.h"

#include <typeinfo>

namespace models {

using textform::Hasher;

namespace {

// The same object, or two equal records.
template <class T>
bool sameRecord(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b)
{
    return a == b || (a && b && *a == *b);
}

template <class T>
size_t recordHashOf(const std::shared_ptr<T>& held)
{
    return held ? recordHash(*held) + 1 : 0;
}

template <class T>
QString heldText(const char* type, const std::shared_ptr<T>& held)
{
    return textform::ofHeld(type, held);
}

} // namespace

namespace cloud {

bool AttachmentArguments::operator==(const AttachmentArguments& other) const
{
    return attachments_ == other.attachments_ && canManageAttachments == other.canManageAttachments
           && canViewSensitive == other.canViewSensitive && onUpdateAttachmentCount == other.onUpdateAttachmentCount
           && onAttachmentsChanged == other.onAttachmentsChanged;
}

QString AttachmentArguments::toString() const
{
    QStringList items;
    for (const DecryptedAttachment& attachment : attachments_)
        items.append(QStringLiteral("DecryptedAttachment(id: %1)").arg(textform::of(attachment.id())));
    return textform::Builder("AttachmentArguments")
        .add("attachments", u'[' + items.join(QStringLiteral(", ")) + u']')
        .add("canManageAttachments", textform::of(canManageAttachments))
        .add("canViewSensitive", textform::of(canViewSensitive))
        .add("onUpdateAttachmentCount", textform::of(onUpdateAttachmentCount))
        .add("onAttachmentsChanged", textform::of(onAttachmentsChanged))
        .done();
}

size_t AttachmentArguments::hash(size_t seed) const
{
    Hasher h{qHashMulti(seed, typeid(AttachmentArguments).hash_code())};
    h.add(size_t(attachments_.size()));
    for (const DecryptedAttachment& attachment : attachments_)
        h.add(recordHash(attachment));
    h.add(canManageAttachments).add(canViewSensitive).add(onUpdateAttachmentCount).add(onAttachmentsChanged);
    return h.seed;
}

} // namespace cloud

EntryArguments EntryArguments::merge(const EntryArguments& other) const
{
    EntryArguments merged;
    merged.entry = other.entry ? other.entry : entry;
    merged.resolvedEntry = other.resolvedEntry ? other.resolvedEntry : resolvedEntry;
    merged.currentVault = other.currentVault ? other.currentVault : currentVault;
    merged.entries_ = other.entries_ ? other.entries_ : entries_;
    merged.attachmentArguments = other.attachmentArguments ? other.attachmentArguments : attachmentArguments;
    return merged;
}

bool EntryArguments::operator==(const EntryArguments& other) const
{
    if (!sameRecord(entry, other.entry) || resolvedEntry != other.resolvedEntry
        || !sameRecord(currentVault, other.currentVault) || attachmentArguments != other.attachmentArguments)
        return false;
    if (entries_.has_value() != other.entries_.has_value())
        return false;
    if (!entries_)
        return true;
    if (entries_->size() != other.entries_->size())
        return false;
    for (qsizetype i = 0; i < entries_->size(); ++i) {
        if (!sameRecord(entries_->at(i), other.entries_->at(i)))
            return false;
    }
    return true;
}

QString EntryArguments::toString() const
{
    QString entries = QStringLiteral("null");
    if (entries_) {
        QStringList items;
        for (const auto& item : *entries_)
            items.append(heldText("DecryptedEntry", item));
        entries = u'[' + items.join(QStringLiteral(", ")) + u']';
    }
    return textform::Builder("EntryArguments")
        .add("entry", heldText("DecryptedEntry", entry))
        .add("resolvedEntry", resolvedEntry ? QStringLiteral("ResolvedDecryptedEntry") : QStringLiteral("null"))
        .add("currentVault", heldText("Vault", currentVault))
        .add("entries", entries)
        .add("attachmentArguments", attachmentArguments ? attachmentArguments->toString() : QStringLiteral("null"))
        .done();
}

size_t EntryArguments::hash(size_t seed) const
{
    Hasher h{qHashMulti(seed, typeid(EntryArguments).hash_code())};
    h.add(recordHashOf(entry)).add(resolvedEntry).add(recordHashOf(currentVault));
    if (entries_) {
        h.add(size_t(entries_->size()) + 1);
        for (const auto& item : *entries_)
            h.add(recordHashOf(item));
    } else {
        h.add(size_t(0));
    }
    h.add(attachmentArguments ? attachmentArguments->hash() + 1 : size_t(0));
    return h.seed;
}

} // namespace models
