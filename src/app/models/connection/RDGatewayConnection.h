#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

// An RD Gateway entry. The DNS dashboard record has the same rows.
#define QV_FIELDS_RDGatewayConnection(X) \
    X(domain,       setDomain,        "Domain",       Text, _, Resolve) \
    X(host,         setHost,          "Host",         Text, _, Resolve) \
    X(password,     setPassword,      "Password",     Text, _, Secret | Resolve) \
    X(safePassword, setSafePassword,  "SafePassword", Text, _, Secret | Resolve) \
    X(username,     setUsername,      "Username",     Text, _, Resolve)

class RDGatewayConnection : public BaseConnection {
    QV_RECORD(RDGatewayConnection, BaseConnection, QV_FIELDS_RDGatewayConnection)
};

} // namespace models
