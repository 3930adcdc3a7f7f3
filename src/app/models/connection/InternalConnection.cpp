#include "models/connection/InternalConnection.h"

namespace models {

QV_DEFINE_RECORD(InternalConnection, QV_FIELDS_InternalConnection)

} // namespace models
