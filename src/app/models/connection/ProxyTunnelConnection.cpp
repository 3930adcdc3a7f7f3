#include "models/connection/ProxyTunnelConnection.h"

namespace models {

QV_DEFINE_RECORD(ProxyTunnelConnection, QV_FIELDS_ProxyTunnelConnection)

} // namespace models
