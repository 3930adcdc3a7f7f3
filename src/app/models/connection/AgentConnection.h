#pragma once

#include "models/BaseConnection.h"

namespace models {

// An agent entry: nothing but "UnknownProperties". Held under "Agent".
#define QV_FIELDS_AgentConnection(X)

class AgentConnection : public BaseConnection {
    QV_RECORD(AgentConnection, BaseConnection, QV_FIELDS_AgentConnection)
};

} // namespace models
