#include "models/connection/WindowsAdminCenterConnection.h"

namespace models {

QV_DEFINE_RECORD(WindowsAdminCenterConnection, QV_FIELDS_WindowsAdminCenterConnection, .searchOwnRowsOnly = true, .twinOwnRowsOnly = true)

} // namespace models
