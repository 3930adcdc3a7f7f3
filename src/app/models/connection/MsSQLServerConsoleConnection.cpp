#include "models/connection/MsSQLServerConsoleConnection.h"

namespace models {

QV_DEFINE_RECORD(MsSQLServerConsoleConnection, QV_FIELDS_MsSQLServerConsoleConnection)

} // namespace models
