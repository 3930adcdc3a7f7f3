#include "models/connection/MCPConfiguration.h"

namespace models {

QV_DEFINE_RECORD(MCPConfiguration, QV_FIELDS_MCPConfiguration)

} // namespace models
