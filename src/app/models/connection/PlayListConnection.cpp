#include "models/connection/PlayListConnection.h"

namespace models {

QV_DEFINE_RECORD(PlayListConnection, QV_FIELDS_PlayListConnection)

} // namespace models
