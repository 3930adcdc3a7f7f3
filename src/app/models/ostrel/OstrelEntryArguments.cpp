#include "models/ostrel/OstrelEntryArguments.h"

#include "models/DecryptedEntry.h"
#include "models/ostrel/PartialConnectionModel.h"
#include "models/ostrel/ValueTextForm.h"

#include <typeinfo>

namespace models {

using textform::Hasher;

OstrelEntryArguments OstrelEntryArguments::merge(const OstrelEntryArguments& override) const
{
    OstrelEntryArguments merged;
    merged.entry = override.entry ? override.entry : entry;
    merged.currentEntries_ = override.currentEntries_ ? override.currentEntries_ : currentEntries_;
    merged.currentVault = override.currentVault ? override.currentVault : currentVault;
    merged.onRefresh = override.onRefresh ? override.onRefresh : onRefresh;
    merged.partialConnectionModel =
        override.partialConnectionModel ? override.partialConnectionModel : partialConnectionModel;
    merged.fromGoTo = override.fromGoTo ? override.fromGoTo : fromGoTo;
    merged.attachmentArguments = override.attachmentArguments ? override.attachmentArguments : attachmentArguments;
    merged.documentationArguments =
        override.documentationArguments ? override.documentationArguments : documentationArguments;
    return merged;
}

bool OstrelEntryArguments::operator==(const OstrelEntryArguments& other) const
{
    return entry == other.entry && currentEntries_ == other.currentEntries_ && currentVault == other.currentVault
           && onRefresh == other.onRefresh && partialConnectionModel == other.partialConnectionModel
           && fromGoTo == other.fromGoTo && attachmentArguments == other.attachmentArguments
           && documentationArguments == other.documentationArguments;
}

QString OstrelEntryArguments::toString() const
{
    QString entries = QStringLiteral("null");
    if (currentEntries_) {
        QStringList items;
        for (const auto& item : *currentEntries_)
            items.append(textform::ofHeld("DecryptedEntry", item));
        entries = u'[' + items.join(QStringLiteral(", ")) + u']';
    }
    return textform::Builder("OstrelEntryArguments")
        .add("entry", textform::ofHeld("DecryptedEntry", entry))
        .add("currentEntries", entries)
        .add("currentVault", currentVault ? QStringLiteral("OstrelVault") : QStringLiteral("null"))
        .add("onRefresh", textform::of(onRefresh))
        .add("partialConnectionModel", textform::ofHeld("PartialConnectionModel", partialConnectionModel))
        .add("fromGoTo", textform::of(fromGoTo))
        .add("attachmentArguments", attachmentArguments ? attachmentArguments->toString() : QStringLiteral("null"))
        .add("documentationArguments",
             documentationArguments ? documentationArguments->toString() : QStringLiteral("null"))
        .done();
}

size_t OstrelEntryArguments::hash(size_t seed) const
{
    Hasher h{qHashMulti(seed, typeid(OstrelEntryArguments).hash_code())};
    h.add(entry);
    if (currentEntries_) {
        h.add(size_t(currentEntries_->size()) + 1);
        for (const auto& item : *currentEntries_)
            h.add(item);
    } else {
        h.add(size_t(0));
    }
    h.add(currentVault).add(onRefresh).add(partialConnectionModel).add(fromGoTo);
    h.add(attachmentArguments ? attachmentArguments->hash() + 1 : size_t(0));
    h.add(documentationArguments ? documentationArguments->hash() + 1 : size_t(0));
    return h.seed;
}

} // namespace models
