#include "models/connection/VNCConnection.h"

namespace models {

QV_DEFINE_RECORD(VNCConnection, QV_FIELDS_VNCConnection)

} // namespace models
