#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

#define QV_FIELDS_EntraIDConsoleConnection(X) \
    X(clientID,            setClientID,            "ClientID",             Text,  _,  Resolve) \
    X(includeGdapTenants,  setIncludeGdapTenants,  "IncludeGdapTenants",   Bool,  _,  0) \
    X(tenantID,            setTenantID,            "TenantID",             Text,  _,  Resolve) \
    X(tenantName,          setTenantName,          "TenantName",           Text,  _,  Resolve)

class EntraIDConsoleConnection : public BaseConnection {
    QV_RECORD(EntraIDConsoleConnection, BaseConnection, QV_FIELDS_EntraIDConsoleConnection)
};

} // namespace models
