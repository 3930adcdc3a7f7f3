#include "models/connection/DataReportConnection.h"

namespace models {

QV_DEFINE_RECORD(DataReportConnection, QV_FIELDS_DataReportConnection)

} // namespace models
