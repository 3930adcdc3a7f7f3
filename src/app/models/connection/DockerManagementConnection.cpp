#include "models/connection/DockerManagementConnection.h"

namespace models {

QV_DEFINE_RECORD(DockerManagementConnection, QV_FIELDS_DockerManagementConnection)

} // namespace models
