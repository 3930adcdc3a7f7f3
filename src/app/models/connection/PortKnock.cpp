#include "models/connection/PortKnock.h"

namespace models {

QV_DEFINE_RECORD(PortKnock, QV_FIELDS_PortKnock)

} // namespace models
