#include "models/connection/CitrixConnection.h"

namespace models {

QV_DEFINE_RECORD(CitrixConnection, QV_FIELDS_CitrixConnection, .searchOwnRowsOnly = true, .twinOwnRowsOnly = true)

} // namespace models
