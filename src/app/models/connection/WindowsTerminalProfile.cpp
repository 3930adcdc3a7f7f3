#include "models/connection/WindowsTerminalProfile.h"

namespace models {

QV_DEFINE_RECORD(WindowsTerminalProfile, QV_FIELDS_WindowsTerminalProfile)

} // namespace models
