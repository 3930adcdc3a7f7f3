#include "models/connection/VPNConnectionCommand.h"

namespace models {

QV_DEFINE_RECORD(VPNConnectionCommand, QV_FIELDS_VPNConnectionCommand)

} // namespace models
