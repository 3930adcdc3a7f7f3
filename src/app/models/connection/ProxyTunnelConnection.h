#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/ProxyTunnelType.h"
#include "models/enums/ProxyTunnelUsage.h"

namespace models {

// A proxy-tunnel entry.
#define QV_FIELDS_ProxyTunnelConnection(X) \
    X(host,                    setHost,                     "Host",                    Text, _,                Resolve) \
    X(localHost,               setLocalHost,                "LocalHost",               Text, _,                Resolve) \
    X(localPort,               setLocalPort,                "LocalPort",               Int,  _,                0) \
    X(password,                setPassword,                 "Password",                Text, _,                Secret | Resolve) \
    X(port,                    setPort,                     "Port",                    Int,  _,                0) \
    X(proxyHost,               setProxyHost,                "ProxyHost",               Text, _,                Resolve) \
    X(proxyPort,               setProxyPort,                "ProxyPort",               Int,  _,                0) \
    X(proxyType,               setProxyType,                "ProxyType",               Enum, ProxyTunnelType,  0) \
    X(safePassword,            setSafePassword,             "SafePassword",            Text, _,                Secret | Resolve) \
    X(usage,                   setUsage,                    "Usage",                   Enum, ProxyTunnelUsage, 0) \
    X(usedAsProxyWithSSHShell, setUsedAsProxyWithSSHShell,  "UsedAsProxyWithSSHShell", Bool, _,                0) \
    X(username,                setUsername,                 "Username",                Text, _,                Resolve)

class ProxyTunnelConnection : public BaseConnection {
    QV_RECORD(ProxyTunnelConnection, BaseConnection, QV_FIELDS_ProxyTunnelConnection)
};

} // namespace models
