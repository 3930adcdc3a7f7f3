#include "models/pam/PamHeartbeatInfo.h"

namespace models {

QV_DEFINE_RECORD(PamHeartbeatInfo, QV_FIELDS_PamHeartbeatInfo, .twinCarriesNothing = true)

} // namespace models
