#include "models/connection/GoogleWorkspaceConnection.h"

namespace models {

QV_DEFINE_RECORD(GoogleWorkspaceConnection, QV_FIELDS_GoogleWorkspaceConnection)

} // namespace models
