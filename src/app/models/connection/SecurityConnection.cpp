#include "models/connection/SecurityConnection.h"

namespace models {

QV_DEFINE_RECORD(SecurityConnection, QV_FIELDS_SecurityConnection)

} // namespace models
