#include "models/connection/AppleRemoteManagementConnection.h"

namespace models {

QV_DEFINE_RECORD(AppleRemoteManagementConnection, QV_FIELDS_AppleRemoteManagementConnection)

} // namespace models
