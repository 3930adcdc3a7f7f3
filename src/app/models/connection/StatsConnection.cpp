#include "models/connection/StatsConnection.h"

namespace models {

QV_DEFINE_RECORD(StatsConnection, QV_FIELDS_StatsConnection, .twinCarriesNothing = true)

} // namespace models
