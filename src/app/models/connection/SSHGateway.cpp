#include "models/connection/SSHGateway.h"

namespace models {

QV_DEFINE_RECORD(SSHGateway, QV_FIELDS_SSHGateway)

} // namespace models
