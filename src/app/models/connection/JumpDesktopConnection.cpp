#include "models/connection/JumpDesktopConnection.h"

namespace models {

QV_DEFINE_RECORD(JumpDesktopConnection, QV_FIELDS_JumpDesktopConnection)

} // namespace models
