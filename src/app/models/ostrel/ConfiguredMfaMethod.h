#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// One of the signed-in user's configured multifactor methods.
#define QV_FIELDS_ConfiguredMfaMethod(X) \
    X(id,            setId,            "id",            Text, _, 0) \
    X(type,          setType,          "type",          Int,  _, 0) \
    X(isDefault,     setIsDefault,     "isDefault",     Bool, _, 0) \
    X(maskedContact, setMaskedContact, "maskedContact", Text, _, 0)
class ConfiguredMfaMethod : public Record {
    QV_RECORD(ConfiguredMfaMethod, Record, QV_FIELDS_ConfiguredMfaMethod)
};

} // namespace models
