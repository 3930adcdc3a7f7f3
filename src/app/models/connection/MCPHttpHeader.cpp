#include "models/connection/MCPHttpHeader.h"

namespace models {

QV_DEFINE_RECORD(MCPHttpHeader, QV_FIELDS_MCPHttpHeader)

} // namespace models
