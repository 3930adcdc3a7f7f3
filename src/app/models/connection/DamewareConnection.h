#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/DamewareAuthentificationMode.h"

namespace models {

#define QV_FIELDS_DamewareConnection(X) \
    X(authentificationMode,   setAuthentificationMode,   "AuthentificationMode",    Enum,  DamewareAuthentificationMode,  0) \
    X(autoCloseOnDisconnect,  setAutoCloseOnDisconnect,  "AutoCloseOnDisconnect",   Bool,  _,                             0) \
    X(byPassMRCHostEntry,     setByPassMRCHostEntry,     "ByPassMRCHostEntry",      Bool,  _,                             0) \
    X(domain,                 setDomain,                 "Domain",                  Text,  _,                             Resolve) \
    X(host,                   setHost,                   "Host",                    Text,  _,                             Resolve) \
    X(password,               setPassword,               "Password",                Text,  _,                             Secret | Resolve) \
    X(port,                   setPort,                   "Port",                    Int,   _,                             0) \
    X(safePassword,           setSafePassword,           "SafePassword",            Text,  _,                             Secret | Resolve) \
    X(safeSharedSecret,       setSafeSharedSecret,       "SafeSharedSecret",        Text,  _,                             Secret | Resolve) \
    X(sharedSecret,           setSharedSecret,           "SharedSecret",            Text,  _,                             Secret | Resolve) \
    X(useMirrorDriver,        setUseMirrorDriver,        "UseMirrorDriver",         Bool,  _,                             0) \
    X(useRDPProtocol,         setUseRDPProtocol,         "UseRDPProtocol",          Bool,  _,                             0) \
    X(userName,               setUserName,               "UserName",                Text,  _,                             Resolve) \
    X(useVNCViewer,           setUseVNCViewer,           "UseVNCViewer",            Bool,  _,                             0)

class DamewareConnection : public BaseConnection {
    QV_RECORD(DamewareConnection, BaseConnection, QV_FIELDS_DamewareConnection)
};

} // namespace models
