#include "models/connection/DCVConnection.h"

namespace models {

QV_DEFINE_RECORD(DCVConnection, QV_FIELDS_DCVConnection)

} // namespace models
