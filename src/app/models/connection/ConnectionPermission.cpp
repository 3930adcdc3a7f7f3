#include "models/connection/ConnectionPermission.h"

namespace models {

// Its resolved twin carries none of its fields.
QV_DEFINE_RECORD(ConnectionPermission, QV_FIELDS_ConnectionPermission, .twinCarriesNothing = true)

} // namespace models
