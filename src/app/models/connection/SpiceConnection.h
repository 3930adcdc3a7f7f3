#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/SpiceProxyType.h"

namespace models {

#define QV_FIELDS_SpiceConnection(X) \
    X(audioEnabled,        setAudioEnabled,        "AudioEnabled",         Bool,  _,               0) \
    X(audioRecordEnabled,  setAudioRecordEnabled,  "AudioRecordEnabled",   Bool,  _,               0) \
    X(autoResizeEnabled,   setAutoResizeEnabled,   "AutoResizeEnabled",    Bool,  _,               0) \
    X(connectionTimeout,   setConnectionTimeout,   "ConnectionTimeout",    Int,   _,               0) \
    X(host,                setHost,                "Host",                 Text,  _,               Resolve) \
    X(password,            setPassword,            "Password",             Text,  _,               Secret | Resolve) \
    X(port,                setPort,                "Port",                 Int,   _,               0) \
    X(proxyHost,           setProxyHost,           "ProxyHost",            Text,  _,               Resolve) \
    X(proxyPassword,       setProxyPassword,       "ProxyPassword",        Text,  _,               Secret | Resolve) \
    X(proxyPort,           setProxyPort,           "ProxyPort",            Int,   _,               0) \
    X(proxyType,           setProxyType,           "ProxyType",            Enum,  SpiceProxyType,  0) \
    X(proxyUsername,       setProxyUsername,       "ProxyUsername",        Text,  _,               Resolve) \
    X(safePassword,        setSafePassword,        "SafePassword",         Text,  _,               Secret | Resolve) \
    X(safeProxyPassword,   setSafeProxyPassword,   "SafeProxyPassword",    Text,  _,               Secret | Resolve) \
    X(scaled,              setScaled,              "Scaled",               Bool,  _,               0) \
    X(sharedFolderPath,    setSharedFolderPath,    "SharedFolderPath",     Text,  _,               Resolve) \
    X(tlsEnabled,          setTlsEnabled,          "TlsEnabled",           Bool,  _,               0) \
    X(viewOnly,            setViewOnly,            "ViewOnly",             Bool,  _,               0)

class SpiceConnection : public BaseConnection {
    QV_RECORD(SpiceConnection, BaseConnection, QV_FIELDS_SpiceConnection)
};

} // namespace models
