#include "models/connection/ConnectionEvents.h"

namespace models {

QV_DEFINE_RECORD(ConnectionEvents, QV_FIELDS_ConnectionEvents)

} // namespace models
