#include "models/connection/DnsDashboardConnection.h"

namespace models {

QV_DEFINE_RECORD(DnsDashboardConnection, QV_FIELDS_DnsDashboardConnection)

} // namespace models
