#include "models/connection/PortKnock.h"

namespace models {

// Its resolved twin carries none of its fields.
QV_DEFINE_RECORD(PortKnock, QV_FIELDS_PortKnock, .twinCarriesNothing = true)

} // namespace models
