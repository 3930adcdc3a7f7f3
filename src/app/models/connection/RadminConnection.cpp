#include "models/connection/RadminConnection.h"

namespace models {

QV_DEFINE_RECORD(RadminConnection, QV_FIELDS_RadminConnection)

} // namespace models
