#pragma once

#include "models/RecordMacros.h"
#include "models/enums/ForbiddenPasswordVerificationMode.h"

namespace models {

// One section of a forbidden-password list. No "UnknownProperties": unknown keys are
// dropped.
#define QV_FIELDS_ForbiddenPassword(X) \
    X(isCaseSensitive,  setIsCaseSensitive,  "IsCaseSensitive",  Bool,     _,                                 0) \
    X(name,             setName,             "Name",             Text,     _,                                 Resolve) \
    X(values,           setValues,           "Values",           TextList, _,                                 0) \
    X(verificationMode, setVerificationMode, "VerificationMode", Enum,     ForbiddenPasswordVerificationMode, 0)

class ForbiddenPassword : public Record {
    QV_RECORD(ForbiddenPassword, Record, QV_FIELDS_ForbiddenPassword)
};

} // namespace models
