#include "models/connection/ProxmoxConnection.h"

namespace models {

QV_DEFINE_RECORD(ProxmoxConnection, QV_FIELDS_ProxmoxConnection)

} // namespace models
