#include "models/connection/WindowsTerminalContext.h"

namespace models {

QV_DEFINE_RECORD(WindowsTerminalContext, QV_FIELDS_WindowsTerminalContext)

} // namespace models
