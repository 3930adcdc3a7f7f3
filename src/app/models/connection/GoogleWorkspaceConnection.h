#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

#define QV_FIELDS_GoogleWorkspaceConnection(X) \
    X(email,             setEmail,             "Email",              Text,  _,  Resolve) \
    X(refreshToken,      setRefreshToken,      "RefreshToken",       Text,  _,  Secret | Resolve) \
    X(safeRefreshToken,  setSafeRefreshToken,  "SafeRefreshToken",   Text,  _,  Secret | Resolve)

class GoogleWorkspaceConnection : public BaseConnection {
    QV_RECORD(GoogleWorkspaceConnection, BaseConnection, QV_FIELDS_GoogleWorkspaceConnection)
};

} // namespace models
