#include "models/connection/AIConnection.h"

namespace models {

QV_DEFINE_RECORD(AIConnection, QV_FIELDS_AIConnection)

} // namespace models
