#include "models/connection/SplashtopDashboardConnection.h"

namespace models {

QV_DEFINE_RECORD(SplashtopDashboardConnection, QV_FIELDS_SplashtopDashboardConnection)

} // namespace models
