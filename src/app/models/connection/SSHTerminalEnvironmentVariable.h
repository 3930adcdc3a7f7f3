#pragma once

#include "models/RecordMacros.h"

namespace models {

// One environment variable of an SSH terminal session.
#define QV_FIELDS_SSHTerminalEnvironmentVariable(X) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _, 0) \
    X(value,             setValue,             "Value",             Text,    _, Resolve) \
    X(variable,          setVariable,          "Variable",          Text,    _, Resolve)

class SSHTerminalEnvironmentVariable : public Record {
    QV_RECORD(SSHTerminalEnvironmentVariable, Record, QV_FIELDS_SSHTerminalEnvironmentVariable)
};

} // namespace models
