#pragma once

#include "models/RecordMacros.h"

namespace models {

// A macro run after connecting.
#define QV_FIELDS_TerminalMacro(X) \
    X(expectedPrompt,    setExpectedPrompt,    "ExpectedPrompt",    Text,    _, Resolve) \
    X(macro,             setMacro,             "Macro",             Text,    _, Resolve) \
    X(timeout,           setTimeout,           "Timeout",           Int,     _, 0) \
    X(timeoutString,     setTimeoutString,     "TimeoutString",     Text,    _, Resolve) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _, 0)

class TerminalMacro : public Record {
    QV_RECORD(TerminalMacro, Record, QV_FIELDS_TerminalMacro)
};

} // namespace models
