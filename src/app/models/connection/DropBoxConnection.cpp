#include "models/connection/DropBoxConnection.h"

namespace models {

QV_DEFINE_RECORD(DropBoxConnection, QV_FIELDS_DropBoxConnection)

} // namespace models
