#include "models/connection/S3Connection.h"

namespace models {

QV_DEFINE_RECORD(S3Connection, QV_FIELDS_S3Connection)

} // namespace models
