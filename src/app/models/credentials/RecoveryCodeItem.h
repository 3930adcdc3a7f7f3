#pragma once

#include "models/RecordMacros.h"

namespace models {

// One recovery code of a one-time-password setup.
#define QV_FIELDS_RecoveryCodeItem(X) \
    X(code,              setCode,              "Code",              Text,    _, Secret | Resolve) \
    X(id,                setId,                "Id",                Text,    _, Resolve) \
    X(isValid,           setIsValid,           "IsValid",           Bool,    _, 0) \
    X(safeCode,          setSafeCode,          "SafeCode",          Text,    _, Secret | Resolve) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _, 0)

class RecoveryCodeItem : public Record {
    QV_RECORD(RecoveryCodeItem, Record, QV_FIELDS_RecoveryCodeItem)
};

} // namespace models
