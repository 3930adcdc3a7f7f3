#include "models/connection/RootConnection.h"

namespace models {

QV_DEFINE_RECORD(RootConnection, QV_FIELDS_RootConnection)

} // namespace models
