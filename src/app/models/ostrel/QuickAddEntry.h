#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// An entry type that a vault offers for quick adding. The type is the code of ConnectionType
// kept as a plain integer, so that a type this client does not know still round-trips.
#define QV_FIELDS_QuickAddEntry(X) \
    X(id,                setId,                "id",                Text,          _,                                     0) \
    X(connectionType,    setConnectionType,    "connectionType",    Int,           _,                                     0) \
    X(name,              setName,              "name",              Text,          _,                                     0) \
    X(subConnectionType, setSubConnectionType, "subConnectionType", Int,           _,                                     0) \
    X(unknownProperties, setUnknownProperties, "unknownProperties", Any,           _,                                     0)
class QuickAddEntry : public Record {
    QV_RECORD(QuickAddEntry, Record, QV_FIELDS_QuickAddEntry)
};

} // namespace models
