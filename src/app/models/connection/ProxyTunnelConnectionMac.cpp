#include "models/connection/ProxyTunnelConnectionMac.h"

namespace models {

QV_DEFINE_RECORD(ProxyTunnelConnectionMac, QV_FIELDS_ProxyTunnelConnection, .twinCarriesNothing = true)

} // namespace models
