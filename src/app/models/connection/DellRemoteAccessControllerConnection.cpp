#include "models/connection/DellRemoteAccessControllerConnection.h"

namespace models {

QV_DEFINE_RECORD(DellRemoteAccessControllerConnection, QV_FIELDS_DellRemoteAccessControllerConnection)

} // namespace models
