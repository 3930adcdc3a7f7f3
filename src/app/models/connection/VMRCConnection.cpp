#include "models/connection/VMRCConnection.h"

namespace models {

QV_DEFINE_RECORD(VMRCConnection, QV_FIELDS_VMRCConnection)

} // namespace models
