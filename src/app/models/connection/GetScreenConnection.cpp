#include "models/connection/GetScreenConnection.h"

namespace models {

QV_DEFINE_RECORD(GetScreenConnection, QV_FIELDS_GetScreenConnection, .searchOwnRowsOnly = true, .twinOwnRowsOnly = true)

} // namespace models
