#include "models/connection/CyberArkPrivilegeCloudConnection.h"

namespace models {

QV_DEFINE_RECORD(CyberArkPrivilegeCloudConnection, QV_FIELDS_CyberArkPrivilegeCloudConnection)

} // namespace models
