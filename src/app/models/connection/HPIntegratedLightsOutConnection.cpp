#include "models/connection/HPIntegratedLightsOutConnection.h"

namespace models {

QV_DEFINE_RECORD(HPIntegratedLightsOutConnection, QV_FIELDS_HPIntegratedLightsOutConnection)

} // namespace models
