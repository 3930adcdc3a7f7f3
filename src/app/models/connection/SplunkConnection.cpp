#include "models/connection/SplunkConnection.h"

namespace models {

QV_DEFINE_RECORD(SplunkConnection, QV_FIELDS_SplunkConnection, .twinOwnRowsOnly = true)

} // namespace models
