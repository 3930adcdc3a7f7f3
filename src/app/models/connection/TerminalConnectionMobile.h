#pragma once

#include "models/RecordMacros.h"
#include "models/connection/TerminalConnection.h"

namespace models {

// The terminal session with the logging switches and paths of the mobile platforms.
// "IsEmpty" is redeclared so that it is written after the own keys; the twin carries the own texts only.
#define QV_FIELDS_TerminalConnectionMobile(X) \
    X(enableLoggingAndroid, setEnableLoggingAndroid, "EnableLoggingAndroid", Bool, _, 0) \
    X(enableLoggingIOS,     setEnableLoggingIOS,     "EnableLoggingIOS",     Bool, _, 0) \
    X(logPathAndroid,       setLogPathAndroid,       "LogPathAndroid",       Text, _, Resolve) \
    X(logPathIOS,           setLogPathIOS,           "LogPathIOS",           Text, _, Resolve) \
    X(isEmpty,              setIsEmpty,              "IsEmpty",              Bool, _, 0)

class TerminalConnectionMobile : public TerminalConnection {
    QV_RECORD(TerminalConnectionMobile, TerminalConnection, QV_FIELDS_TerminalConnectionMobile)
};

} // namespace models
