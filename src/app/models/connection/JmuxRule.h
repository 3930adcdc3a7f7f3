#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// An allow rule of a gateway tunnel; "UnknownProperties" is its last row.
#define QV_FIELDS_JmuxRule(X) \
    X(description,       setDescription,        "Description",       Text,    _, Resolve) \
    X(targetFilter,      setTargetFilter,       "TargetFilter",      Text,    _, Resolve) \
    X(unknownProperties, setUnknownProperties,  "UnknownProperties", RawList, _, 0)

class JmuxRule : public Record {
    QV_RECORD(JmuxRule, Record, QV_FIELDS_JmuxRule)
};

} // namespace models
