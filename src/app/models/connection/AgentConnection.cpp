#include "models/connection/AgentConnection.h"

namespace models {

QV_DEFINE_RECORD(AgentConnection, QV_FIELDS_AgentConnection)

} // namespace models
