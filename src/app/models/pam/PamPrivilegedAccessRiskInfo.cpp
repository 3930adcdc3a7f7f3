#include "models/pam/PamPrivilegedAccessRiskInfo.h"

namespace models {

QV_DEFINE_RECORD(PamPrivilegedAccessRiskInfo, QV_FIELDS_PamPrivilegedAccessRiskInfo)

} // namespace models
