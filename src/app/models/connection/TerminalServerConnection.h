#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

// A terminal-server console (held under "TerminalConsole").
#define QV_FIELDS_TerminalServerConnection(X) \
    X(autoRefresh,         setAutoRefresh,         "AutoRefresh",         Bool, _, 0) \
    X(autoRefreshInterval, setAutoRefreshInterval, "AutoRefreshInterval", Int,  _, 0) \
    X(domain,              setDomain,              "Domain",              Text, _, Resolve) \
    X(host,                setHost,                "Host",                Text, _, Resolve) \
    X(password,            setPassword,            "Password",            Text, _, Secret | Resolve) \
    X(safePassword,        setSafePassword,        "SafePassword",        Text, _, Secret | Resolve) \
    X(userName,            setUserName,            "UserName",            Text, _, Resolve)

class TerminalServerConnection : public BaseConnection {
    QV_RECORD(TerminalServerConnection, BaseConnection, QV_FIELDS_TerminalServerConnection)
};

} // namespace models
