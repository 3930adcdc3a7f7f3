#include "models/connection/RunAsConnection.h"

namespace models {

QV_DEFINE_RECORD(RunAsConnection, QV_FIELDS_RunAsConnection)

} // namespace models
