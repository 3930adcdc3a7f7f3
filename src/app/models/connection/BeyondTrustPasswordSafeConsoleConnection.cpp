#include "models/connection/BeyondTrustPasswordSafeConsoleConnection.h"

namespace models {

QV_DEFINE_RECORD(BeyondTrustPasswordSafeConsoleConnection, QV_FIELDS_BeyondTrustPasswordSafeConsoleConnection, .searchOwnRowsOnly = true, .twinOwnRowsOnly = true)

} // namespace models
