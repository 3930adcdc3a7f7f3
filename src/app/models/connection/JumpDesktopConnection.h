#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/JumpDesktopDepth.h"
#include "models/enums/JumpDesktopProtocol.h"

namespace models {

#define QV_FIELDS_JumpDesktopConnection(X) \
    X(console,       setConsole,       "Console",        Bool,  _,                    0) \
    X(depth,         setDepth,         "Depth",          Enum,  JumpDesktopDepth,     0) \
    X(domain,        setDomain,        "Domain",         Text,  _,                    Resolve) \
    X(height,        setHeight,        "Height",         Int,   _,                    0) \
    X(host,          setHost,          "Host",           Text,  _,                    Resolve) \
    X(password,      setPassword,      "Password",       Text,  _,                    Secret | Resolve) \
    X(port,          setPort,          "Port",           Int,   _,                    0) \
    X(protocol,      setProtocol,      "Protocol",       Enum,  JumpDesktopProtocol,  0) \
    X(safePassword,  setSafePassword,  "SafePassword",   Text,  _,                    Secret | Resolve) \
    X(username,      setUsername,      "Username",       Text,  _,                    Resolve) \
    X(width,         setWidth,         "Width",          Int,   _,                    0)

class JumpDesktopConnection : public BaseConnection {
    QV_RECORD(JumpDesktopConnection, BaseConnection, QV_FIELDS_JumpDesktopConnection)
};

} // namespace models
