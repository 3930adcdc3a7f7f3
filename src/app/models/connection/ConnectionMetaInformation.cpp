#include "models/connection/ConnectionMetaInformation.h"

namespace models {

QV_DEFINE_RECORD(ConnectionMetaInformation, QV_FIELDS_ConnectionMetaInformation)

} // namespace models
