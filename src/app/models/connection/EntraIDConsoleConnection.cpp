#include "models/connection/EntraIDConsoleConnection.h"

namespace models {

QV_DEFINE_RECORD(EntraIDConsoleConnection, QV_FIELDS_EntraIDConsoleConnection)

} // namespace models
