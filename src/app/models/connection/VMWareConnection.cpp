#include "models/connection/VMWareConnection.h"

namespace models {

QV_DEFINE_RECORD(VMWareConnection, QV_FIELDS_VMWareConnection)

} // namespace models
