#include "models/connection/HyperVConnection.h"

namespace models {

QV_DEFINE_RECORD(HyperVConnection, QV_FIELDS_HyperVConnection)

} // namespace models
