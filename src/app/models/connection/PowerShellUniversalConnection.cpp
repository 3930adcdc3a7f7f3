#include "models/connection/PowerShellUniversalConnection.h"

namespace models {

QV_DEFINE_RECORD(PowerShellUniversalConnection, QV_FIELDS_PowerShellUniversalConnection, .searchOwnRowsOnly = true, .twinOwnRowsOnly = true)

} // namespace models
