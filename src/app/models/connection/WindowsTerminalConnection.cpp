#include "models/connection/WindowsTerminalConnection.h"

namespace models {

QV_DEFINE_RECORD(WindowsTerminalConnection, QV_FIELDS_WindowsTerminalConnection)

} // namespace models
