#include "models/connection/PuttyConnection.h"

namespace models {

QV_DEFINE_RECORD(PuttyConnection, QV_FIELDS_PuttyConnection)

} // namespace models
