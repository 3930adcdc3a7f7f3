#include "models/pam/PamTicket.h"

namespace models {

QV_DEFINE_RECORD(PamTicket, QV_FIELDS_PamTicket)

} // namespace models
