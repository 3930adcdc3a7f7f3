#include "models/connection/FileExplorerConnection.h"

namespace models {

QV_DEFINE_RECORD(FileExplorerConnection, QV_FIELDS_FileExplorerConnection)

} // namespace models
