#include "models/connection/ScriptConnection.h"

namespace models {

QV_DEFINE_RECORD(ScriptConnection, QV_FIELDS_ScriptConnection)

} // namespace models
