#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/BrovikListener.h"
#include "models/connection/JmuxRule.h"

namespace models {

// A gateway tunnel: its allow rules and local listeners.
#define QV_FIELDS_QuenduvarGatewayTunnelConnection(X) \
    X(allowRules, setAllowRules,  "AllowRules", RecordList, JmuxRule,       Resolve) \
    X(listeners,  setListeners,   "Listeners",  RecordList, BrovikListener, Resolve)

class QuenduvarGatewayTunnelConnection : public BaseConnection {
    QV_RECORD(QuenduvarGatewayTunnelConnection, BaseConnection, QV_FIELDS_QuenduvarGatewayTunnelConnection)
};

} // namespace models
