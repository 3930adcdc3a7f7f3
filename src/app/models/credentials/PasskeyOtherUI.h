#pragma once

#include "models/RecordMacros.h"

namespace models {

// The display name that goes with a passkey. No "UnknownProperties".
#define QV_FIELDS_PasskeyOtherUI(X) \
    X(displayName, setDisplayName, "DisplayName", Text, _, Resolve) \
    X(isEmpty,     setIsEmpty,     "IsEmpty",     Bool, _, 0)

class PasskeyOtherUI : public Record {
    QV_RECORD(PasskeyOtherUI, Record, QV_FIELDS_PasskeyOtherUI)
};

} // namespace models
