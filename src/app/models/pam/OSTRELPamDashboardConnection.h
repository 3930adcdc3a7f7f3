#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

// A privileged-access dashboard entry, held under "OstrelPamDashboard". The flag's key keeps the
// stored spelling "UseWindowsAuthenticaiton".
#define QV_FIELDS_OSTRELPamDashboardConnection(X) \
    X(host,                     setHost,                     "Host",                     Text, _, Resolve) \
    X(username,                 setUsername,                 "Username",                 Text, _, Resolve) \
    X(useWindowsAuthenticaiton, setUseWindowsAuthenticaiton, "UseWindowsAuthenticaiton", Bool, _, 0)

class OSTRELPamDashboardConnection : public BaseConnection {
    QV_RECORD(OSTRELPamDashboardConnection, BaseConnection, QV_FIELDS_OSTRELPamDashboardConnection)
};

} // namespace models
