#include "models/connection/ConnectionPermission.h"

namespace models {

QV_DEFINE_RECORD(ConnectionPermission, QV_FIELDS_ConnectionPermission)

} // namespace models
