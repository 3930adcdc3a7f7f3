#include "models/connection/RDGatewayConnection.h"

namespace models {

QV_DEFINE_RECORD(RDGatewayConnection, QV_FIELDS_RDGatewayConnection)

} // namespace models
