#include "models/connection/CyberArkDashboardConnection.h"

namespace models {

QV_DEFINE_RECORD(CyberArkDashboardConnection, QV_FIELDS_CyberArkDashboardConnection)

} // namespace models
