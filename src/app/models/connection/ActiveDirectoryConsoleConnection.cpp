#include "models/connection/ActiveDirectoryConsoleConnection.h"

namespace models {

QV_DEFINE_RECORD(ActiveDirectoryConsoleConnection, QV_FIELDS_ActiveDirectoryConsoleConnection)

} // namespace models
