#include "models/connection/ScpConnection.h"

namespace models {

QV_DEFINE_RECORD(ScpConnection, QV_FIELDS_ScpConnection)

} // namespace models
