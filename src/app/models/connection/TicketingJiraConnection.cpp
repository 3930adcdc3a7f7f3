#include "models/connection/TicketingJiraConnection.h"

namespace models {

QV_DEFINE_RECORD(TicketingJiraConnection, QV_FIELDS_TicketingJiraConnection)

} // namespace models
