#include "models/connection/SpiceConnection.h"

namespace models {

QV_DEFINE_RECORD(SpiceConnection, QV_FIELDS_SpiceConnection)

} // namespace models
