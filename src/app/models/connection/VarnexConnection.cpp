#include "models/connection/VarnexConnection.h"

namespace models {

QV_DEFINE_RECORD(VarnexConnection, QV_FIELDS_VarnexConnection)

} // namespace models
