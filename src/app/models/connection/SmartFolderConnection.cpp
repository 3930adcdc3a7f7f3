#include "models/connection/SmartFolderConnection.h"

namespace models {

QV_DEFINE_RECORD(SmartFolderConnection, QV_FIELDS_SmartFolderConnection)

} // namespace models
