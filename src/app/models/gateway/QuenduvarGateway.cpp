#include "models/gateway/QuenduvarGateway.h"

namespace models {

QV_DEFINE_RECORD(QuenduvarGateway, QV_FIELDS_QuenduvarGateway)

} // namespace models
