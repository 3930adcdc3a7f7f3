#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// A variable defined in the root settings of a vault.
#define QV_FIELDS_VaultVariable(X) \
    X(description,       setDescription,       "Description",       Text,    _, Resolve) \
    X(name,              setName,              "Name",              Text,    _, Resolve) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _, 0) \
    X(value,             setValue,             "Value",             Text,    _, Resolve)

class VaultVariable : public Record {
    QV_RECORD(VaultVariable, Record, QV_FIELDS_VaultVariable)
};

} // namespace models
