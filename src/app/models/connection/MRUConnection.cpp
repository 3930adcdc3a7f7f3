#include "models/connection/MRUConnection.h"

namespace models {

QV_DEFINE_RECORD(MRUConnection, QV_FIELDS_MRUConnection)

} // namespace models
