#include "models/connection/PortForward.h"

namespace models {

QV_DEFINE_RECORD(PortForward, QV_FIELDS_PortForward)

} // namespace models
