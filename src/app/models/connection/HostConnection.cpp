#include "models/connection/HostConnection.h"

namespace models {

QV_DEFINE_RECORD(HostConnection, QV_FIELDS_HostConnection)

} // namespace models
