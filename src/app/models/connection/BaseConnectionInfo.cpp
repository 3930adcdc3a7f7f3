#include "models/connection/BaseConnectionInfo.h"

namespace models {

QV_DEFINE_RECORD(BaseConnectionInfo, QV_FIELDS_BaseConnectionInfo)

} // namespace models
