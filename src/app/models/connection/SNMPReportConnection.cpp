#include "models/connection/SNMPReportConnection.h"

namespace models {

QV_DEFINE_RECORD(SNMPReportConnection, QV_FIELDS_SNMPReportConnection)

} // namespace models
