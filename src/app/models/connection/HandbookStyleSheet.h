#pragma once

#include "models/RecordMacros.h"

namespace models {

// One documentation style sheet of a vault.
#define QV_FIELDS_HandbookStyleSheet(X) \
    X(data,              setData,              "Data",              Text,    _, Resolve) \
    X(id,                setId,                "ID",                Text,    _, Resolve) \
    X(name,              setName,              "Name",              Text,    _, Resolve) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _, 0)

class HandbookStyleSheet : public Record {
    QV_RECORD(HandbookStyleSheet, Record, QV_FIELDS_HandbookStyleSheet)
};

} // namespace models
