#include "models/Connection.h"

namespace models {

QV_DEFINE_RECORD(Connection, QV_FIELDS_Connection)

} // namespace models
