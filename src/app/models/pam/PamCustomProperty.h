#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// A free key-value setting of a provider or a script configuration. The twin carries the value only.
#define QV_FIELDS_PamCustomProperty(X) \
    X(key,   setKey,   "Key",   Text, _, 0) \
    X(value, setValue, "Value", Text, _, Resolve)

class PamCustomProperty : public Record {
    QV_RECORD(PamCustomProperty, Record, QV_FIELDS_PamCustomProperty)
};

} // namespace models
