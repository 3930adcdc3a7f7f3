#include "models/pam/OSTRELPamDashboardConnection.h"

namespace models {

QV_DEFINE_RECORD(OSTRELPamDashboardConnection, QV_FIELDS_OSTRELPamDashboardConnection)

} // namespace models
