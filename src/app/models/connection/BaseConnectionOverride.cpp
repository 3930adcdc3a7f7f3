#include "models/connection/BaseConnectionOverride.h"

namespace models {

QV_DEFINE_RECORD(BaseConnectionOverride, QV_FIELDS_BaseConnectionOverride)

} // namespace models
