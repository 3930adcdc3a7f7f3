#include "models/pam/AccountLifecyclePolicyInfo.h"

namespace models {

QV_DEFINE_RECORD(AccountLifecyclePolicyInfo, QV_FIELDS_AccountLifecyclePolicyInfo)

} // namespace models
