#include "models/gateway/NetworkAccessRules.h"

namespace models {

QV_DEFINE_RECORD(NetworkAccessRules, QV_FIELDS_NetworkAccessRules)

} // namespace models
