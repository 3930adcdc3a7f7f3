#include "models/gateway/QuenduvarGatewayHealth.h"

namespace models {

QV_DEFINE_RECORD(QuenduvarGatewayHealth, QV_FIELDS_QuenduvarGatewayHealth)

} // namespace models
