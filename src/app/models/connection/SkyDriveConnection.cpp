#include "models/connection/SkyDriveConnection.h"

namespace models {

QV_DEFINE_RECORD(SkyDriveConnection, QV_FIELDS_SkyDriveConnection)

} // namespace models
