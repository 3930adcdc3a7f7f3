#include "models/connection/LogMeInConnection.h"

namespace models {

QV_DEFINE_RECORD(LogMeInConnection, QV_FIELDS_LogMeInConnection, .searchOwnRowsOnly = true, .twinOwnRowsOnly = true)

} // namespace models
