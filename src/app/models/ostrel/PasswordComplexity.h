#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/PasswordComplexityValidation.h"

namespace models {

// The complexity rules a server password template checks.
#define QV_FIELDS_PasswordComplexity(X) \
    X(id,                    setId,                    "id",                    Text,    _,                            0) \
    X(length,                setLength,                "length",                Int,     _,                            0) \
    X(minimumLengthCount,    setMinimumLengthCount,    "minimumLengthCount",    Int,     _,                            0) \
    X(minimumLowerCaseCount, setMinimumLowerCaseCount, "minimumLowerCaseCount", Int,     _,                            0) \
    X(minimumNumericCount,   setMinimumNumericCount,   "minimumNumericCount",   Int,     _,                            0) \
    X(minimumSymbolCount,    setMinimumSymbolCount,    "minimumSymbolCount",    Int,     _,                            0) \
    X(minimumUpperCaseCount, setMinimumUpperCaseCount, "minimumUpperCaseCount", Int,     _,                            0) \
    X(name,                  setName,                  "name",                  Text,    _,                            0) \
    X(unknownProperties,     setUnknownProperties,     "unknownProperties",     RawList, _,                            0) \
    X(validation,            setValidation,            "validation",            Enum,    PasswordComplexityValidation, 0) \
    X(isEmpty,               setIsEmpty,               "isEmpty",               Bool,    _,                            0)
class PasswordComplexity : public Record {
    QV_RECORD(PasswordComplexity, Record, QV_FIELDS_PasswordComplexity)
};

} // namespace models
