#include "models/connection/HostListConnection.h"

namespace models {

QV_DEFINE_RECORD(HostListConnection, QV_FIELDS_HostListConnection)

} // namespace models
