#include "models/connection/ILOConnection.h"

namespace models {

QV_DEFINE_RECORD(ILOConnection, QV_FIELDS_ILOConnection, .searchOwnRowsOnly = true, .twinOwnRowsOnly = true)

} // namespace models
