#include "models/connection/IDracConnection.h"

namespace models {

QV_DEFINE_RECORD(IDracConnection, QV_FIELDS_IDracConnection, .searchOwnRowsOnly = true, .twinOwnRowsOnly = true)

} // namespace models
