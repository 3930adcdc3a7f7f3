#include "models/pam/PamCheckoutPolicyInfo.h"

namespace models {

QV_DEFINE_RECORD(PamCheckoutPolicyInfo, QV_FIELDS_PamCheckoutPolicyInfo)

} // namespace models
