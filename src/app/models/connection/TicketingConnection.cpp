#include "models/connection/TicketingConnection.h"

namespace models {

QV_DEFINE_RECORD(TicketingConnection, QV_FIELDS_TicketingConnection, .twinOwnRowsOnly = true)

} // namespace models
