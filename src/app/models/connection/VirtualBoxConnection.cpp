#include "models/connection/VirtualBoxConnection.h"

namespace models {

QV_DEFINE_RECORD(VirtualBoxConnection, QV_FIELDS_VirtualBoxConnection)

} // namespace models
