#include "models/connection/VPNConnectionMac.h"

namespace models {

QV_DEFINE_RECORD(VPNConnectionMac, QV_FIELDS_VPNConnectionMac, .twinCarriesNothing = true)

} // namespace models
