#include "models/connection/CustomerConnection.h"

namespace models {

// Its resolved twin carries none of its fields.
QV_DEFINE_RECORD(CustomerConnection, QV_FIELDS_CustomerConnection, .twinCarriesNothing = true)

} // namespace models
