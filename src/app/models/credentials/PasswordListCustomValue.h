#pragma once

#include "models/RecordMacros.h"

namespace models {

// One named custom value of a password-list item, in clear or protected.
#define QV_FIELDS_PasswordListCustomValue(X) \
    X(isProtected,       setIsProtected,       "IsProtected",       Bool,    _, 0) \
    X(name,              setName,              "Name",              Text,    _, Resolve) \
    X(safeValue,         setSafeValue,         "SafeValue",         Text,    _, Secret | Resolve) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _, 0) \
    X(value,             setValue,             "Value",             Text,    _, Secret | Resolve)

class PasswordListCustomValue : public Record {
    QV_RECORD(PasswordListCustomValue, Record, QV_FIELDS_PasswordListCustomValue)
};

} // namespace models
