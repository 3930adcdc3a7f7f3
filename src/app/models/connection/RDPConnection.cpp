#include "models/connection/RDPConnection.h"

namespace models {

QV_DEFINE_RECORD(RDPConnection, QV_FIELDS_RDPConnection)

} // namespace models
