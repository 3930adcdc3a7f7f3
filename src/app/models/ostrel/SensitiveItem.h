#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// A value that the server may hold as sensitive data (a password item, a passkey's private
// key). Screens test the flag; the value itself is a secret.
#define QV_FIELDS_SensitiveItem(X) \
    X(hasSensitiveData, setHasSensitiveData, "hasSensitiveData", Bool,          _,                                     0) \
    X(sensitiveData,    setSensitiveData,    "sensitiveData",    Text,          _,                                     Secret)
class SensitiveItem : public Record {
    QV_RECORD(SensitiveItem, Record, QV_FIELDS_SensitiveItem)
};

} // namespace models
