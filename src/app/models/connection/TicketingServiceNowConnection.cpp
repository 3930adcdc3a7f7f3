#include "models/connection/TicketingServiceNowConnection.h"

namespace models {

QV_DEFINE_RECORD(TicketingServiceNowConnection, QV_FIELDS_TicketingServiceNowConnection)

} // namespace models
