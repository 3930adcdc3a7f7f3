#include "models/pam/AccountLifecyclePolicy.h"

namespace models {

QV_DEFINE_RECORD(AccountLifecyclePolicy, QV_FIELDS_AccountLifecyclePolicy)

} // namespace models
