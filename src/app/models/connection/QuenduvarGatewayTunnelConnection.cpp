#include "models/connection/QuenduvarGatewayTunnelConnection.h"

namespace models {

QV_DEFINE_RECORD(QuenduvarGatewayTunnelConnection, QV_FIELDS_QuenduvarGatewayTunnelConnection)

} // namespace models
