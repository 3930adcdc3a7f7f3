#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/RDGatewayConnection.h"

namespace models {

// A DNS dashboard: the server and the credentials, the same rows as an RD Gateway entry.
#define QV_FIELDS_DnsDashboardConnection(X) QV_FIELDS_RDGatewayConnection(X)

class DnsDashboardConnection : public BaseConnection {
    QV_RECORD(DnsDashboardConnection, BaseConnection, QV_FIELDS_DnsDashboardConnection)
};

} // namespace models
