#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

// A Windows file share.
#define QV_FIELDS_SMBConnection(X) \
    X(domain,       setDomain,       "Domain",       Text, _, Resolve) \
    X(host,         setHost,         "Host",         Text, _, Resolve) \
    X(password,     setPassword,     "Password",     Text, _, Secret | Resolve) \
    X(port,         setPort,         "Port",         Int,  _, 0) \
    X(safePassword, setSafePassword, "SafePassword", Text, _, Secret | Resolve) \
    X(shareName,    setShareName,    "ShareName",    Text, _, Resolve) \
    X(userName,     setUserName,     "UserName",     Text, _, Resolve)

class SMBConnection : public BaseConnection {
    QV_RECORD(SMBConnection, BaseConnection, QV_FIELDS_SMBConnection)
};

} // namespace models
