#include "models/connection/TeamViewerConsoleConnection.h"

namespace models {

QV_DEFINE_RECORD(TeamViewerConsoleConnection, QV_FIELDS_TeamViewerConsoleConnection, .searchOwnRowsOnly = true, .twinOwnRowsOnly = true)

} // namespace models
