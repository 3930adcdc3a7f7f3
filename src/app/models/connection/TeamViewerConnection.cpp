#include "models/connection/TeamViewerConnection.h"

namespace models {

QV_DEFINE_RECORD(TeamViewerConnection, QV_FIELDS_TeamViewerConnection)

} // namespace models
