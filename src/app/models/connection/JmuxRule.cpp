#include "models/connection/JmuxRule.h"

namespace models {

QV_DEFINE_RECORD(JmuxRule, QV_FIELDS_JmuxRule)

} // namespace models
