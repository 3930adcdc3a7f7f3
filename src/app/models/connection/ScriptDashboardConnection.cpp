#include "models/connection/ScriptDashboardConnection.h"

namespace models {

QV_DEFINE_RECORD(ScriptDashboardConnection, QV_FIELDS_ScriptDashboardConnection)

} // namespace models
