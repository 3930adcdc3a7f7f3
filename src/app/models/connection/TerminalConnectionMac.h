#pragma once

#include "models/RecordMacros.h"
#include "models/connection/TerminalConnection.h"

namespace models {

// The terminal session as opened on macOS: the private key is looked up by entry or search text.
// "IsEmpty" is redeclared so that it is written after the own keys; the twin carries the own texts only.
#define QV_FIELDS_TerminalConnectionMac(X) \
    X(privateKeyConnectionID, setPrivateKeyConnectionID, "PrivateKeyConnectionID", Text, _, 0) \
    X(privateKeySearchString, setPrivateKeySearchString, "PrivateKeySearchString", Text, _, Resolve) \
    X(isEmpty,                setIsEmpty,                "IsEmpty",                Bool, _, 0)

class TerminalConnectionMac : public TerminalConnection {
    QV_RECORD(TerminalConnectionMac, TerminalConnection, QV_FIELDS_TerminalConnectionMac)
};

} // namespace models
