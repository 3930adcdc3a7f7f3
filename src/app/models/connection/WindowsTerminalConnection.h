#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/WindowsTerminalContext.h"

namespace models {

// A Windows Terminal session: its command contexts.
#define QV_FIELDS_WindowsTerminalConnection(X) \
    X(contextList, setContextList, "ContextList", RecordList, WindowsTerminalContext, Resolve) \
    X(contexts,    setContexts,    "Contexts",    RecordList, WindowsTerminalContext, Resolve) \
    X(isEmpty,     setIsEmpty,     "IsEmpty",     Bool,       _,                      0)

class WindowsTerminalConnection : public BaseConnection {
    QV_RECORD(WindowsTerminalConnection, BaseConnection, QV_FIELDS_WindowsTerminalConnection)
};

} // namespace models
