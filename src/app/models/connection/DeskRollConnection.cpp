#include "models/connection/DeskRollConnection.h"

namespace models {

QV_DEFINE_RECORD(DeskRollConnection, QV_FIELDS_DeskRollConnection, .searchOwnRowsOnly = true, .twinOwnRowsOnly = true)

} // namespace models
