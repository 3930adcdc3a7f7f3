#include "models/gateway/QuenduvarGatewayToken.h"

namespace models {

QV_DEFINE_RECORD(QuenduvarGatewayToken, QV_FIELDS_QuenduvarGatewayToken)

} // namespace models
