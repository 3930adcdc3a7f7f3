#include "models/connection/AgentConnection.h"

namespace models {

// Its resolved twin carries none of its fields.
QV_DEFINE_RECORD(AgentConnection, QV_FIELDS_AgentConnection, .twinCarriesNothing = true)

} // namespace models
