#include "models/connection/DataReportParameter.h"

namespace models {

QV_DEFINE_RECORD(DataReportParameter, QV_FIELDS_DataReportParameter)

} // namespace models
