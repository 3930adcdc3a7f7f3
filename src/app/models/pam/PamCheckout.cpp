#include "models/pam/PamCheckout.h"

namespace models {

QV_DEFINE_RECORD(PamCheckout, QV_FIELDS_PamCheckout)

} // namespace models
