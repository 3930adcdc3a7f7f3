#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/ProxyTunnelConnection.h"

namespace models {

// The macOS proxy tunnel: the proxy tunnel's rows and JSON form. Its twin carries nothing.
class ProxyTunnelConnectionMac : public BaseConnection {
    QV_RECORD(ProxyTunnelConnectionMac, BaseConnection, QV_FIELDS_ProxyTunnelConnection)
};

} // namespace models
