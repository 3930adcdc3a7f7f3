#include "models/connection/ControlRConnection.h"

namespace models {

QV_DEFINE_RECORD(ControlRConnection, QV_FIELDS_ControlRConnection, .searchOwnRowsOnly = true, .twinOwnRowsOnly = true)

} // namespace models
