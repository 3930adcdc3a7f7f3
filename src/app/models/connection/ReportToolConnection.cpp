#include "models/connection/ReportToolConnection.h"

namespace models {

QV_DEFINE_RECORD(ReportToolConnection, QV_FIELDS_ReportToolConnection)

} // namespace models
