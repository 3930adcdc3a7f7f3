#include "models/ostrel/TransferEntryIdentifier.h"

namespace models {

QV_DEFINE_RECORD(TransferEntryIdentifier, QV_FIELDS_TransferEntryIdentifier, .keyLookup = RecordOptions::KeyLookup::Exact)

TransferEntryIdentifier TransferEntryIdentifier::of(const QString& id, const std::optional<QString>& group)
{
    TransferEntryIdentifier item;
    item.setGroup(group.value_or(QString()));
    item.setId(id);
    return item;
}

} // namespace models
