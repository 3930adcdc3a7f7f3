#include "models/connection/TicketingHaloPSAConnection.h"

namespace models {

QV_DEFINE_RECORD(TicketingHaloPSAConnection, QV_FIELDS_TicketingHaloPSAConnection)

} // namespace models
