#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// One entry moved to another vault, with the folder path it had.
#define QV_FIELDS_TransferEntryIdentifier(X) \
    X(group, setGroup, "group", Text,          _,                                     0) \
    X(id,    setId,    "id",    Text,          _,                                     0)
class TransferEntryIdentifier : public Record {
    QV_RECORD(TransferEntryIdentifier, Record, QV_FIELDS_TransferEntryIdentifier)

public:
    // The entry with its folder path from its tree node ("" when either is missing).
    static TransferEntryIdentifier of(const QString& id, const std::optional<QString>& group);
};

} // namespace models
