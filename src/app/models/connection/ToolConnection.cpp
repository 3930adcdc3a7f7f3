#include "models/connection/ToolConnection.h"

namespace models {

QV_DEFINE_RECORD(ToolConnection, QV_FIELDS_ToolConnection)

} // namespace models
