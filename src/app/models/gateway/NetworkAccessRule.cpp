#include "models/gateway/NetworkAccessRule.h"

namespace models {

QV_DEFINE_RECORD(NetworkAccessRule, QV_FIELDS_NetworkAccessRule)

} // namespace models
