#pragma once

#include "models/RecordMacros.h"
#include "models/enums/DocumentationType.h"

namespace models {

// One documentation template of a vault.
#define QV_FIELDS_HandbookTemplate(X) \
    X(data,              setData,              "Data",              Text,    _,                 Resolve) \
    X(documentationType, setDocumentationType, "DocumentationType", Enum,    DocumentationType, 0) \
    X(id,                setId,                "ID",                Text,    _,                 Resolve) \
    X(name,              setName,              "Name",              Text,    _,                 Resolve) \
    X(sortPriority,      setSortPriority,      "SortPriority",      Int,     _,                 0) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _,                 0)

class HandbookTemplate : public Record {
    QV_RECORD(HandbookTemplate, Record, QV_FIELDS_HandbookTemplate)
};

} // namespace models
