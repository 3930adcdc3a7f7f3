#include "models/connection/QuenduvarGatewayConnection.h"

namespace models {

QV_DEFINE_RECORD(QuenduvarGatewayConnection, QV_FIELDS_QuenduvarGatewayConnection)

} // namespace models
