#include "models/connection/PowerShellConnection.h"

namespace models {

QV_DEFINE_RECORD(PowerShellConnection, QV_FIELDS_PowerShellConnection)

} // namespace models
