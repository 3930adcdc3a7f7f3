#include "models/connection/InventoryReportConnection.h"

namespace models {

QV_DEFINE_RECORD(InventoryReportConnection, QV_FIELDS_InventoryReportConnection)

} // namespace models
