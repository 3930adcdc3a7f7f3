#include "models/connection/IntelConnection.h"

namespace models {

QV_DEFINE_RECORD(IntelConnection, QV_FIELDS_IntelConnection)

} // namespace models
