#include "models/connection/XWindowConnection.h"

namespace models {

QV_DEFINE_RECORD(XWindowConnection, QV_FIELDS_XWindowConnection)

} // namespace models
