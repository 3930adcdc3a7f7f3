#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/SqlServerLoginMode.h"

namespace models {

#define QV_FIELDS_MsSQLServerConsoleConnection(X) \
    X(domain,        setDomain,        "Domain",         Text,  _,                   Resolve) \
    X(host,          setHost,          "Host",           Text,  _,                   Resolve) \
    X(loginMode,     setLoginMode,     "LoginMode",      Enum,  SqlServerLoginMode,  0) \
    X(password,      setPassword,      "Password",       Text,  _,                   Secret | Resolve) \
    X(port,          setPort,          "Port",           Int,   _,                   0) \
    X(safePassword,  setSafePassword,  "SafePassword",   Text,  _,                   Secret | Resolve) \
    X(userName,      setUserName,      "UserName",       Text,  _,                   Resolve)

class MsSQLServerConsoleConnection : public BaseConnection {
    QV_RECORD(MsSQLServerConsoleConnection, BaseConnection, QV_FIELDS_MsSQLServerConsoleConnection)
};

} // namespace models
