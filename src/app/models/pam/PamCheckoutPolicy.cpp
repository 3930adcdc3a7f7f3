#include "models/pam/PamCheckoutPolicy.h"

namespace models {

QV_DEFINE_RECORD(PamCheckoutPolicy, QV_FIELDS_PamCheckoutPolicy)

} // namespace models
