#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

#define QV_FIELDS_AzurePIMConnection(X) \
    X(msal,                  setMsal,                  "Msal",                   Text,  _,  Resolve) \
    X(tenantId,              setTenantId,              "TenantId",               Text,  _,  Resolve) \
    X(useMyAccountSettings,  setUseMyAccountSettings,  "UseMyAccountSettings",   Bool,  _,  0) \
    X(username,              setUsername,              "Username",               Text,  _,  Resolve)

class AzurePIMConnection : public BaseConnection {
    QV_RECORD(AzurePIMConnection, BaseConnection, QV_FIELDS_AzurePIMConnection)
};

} // namespace models
