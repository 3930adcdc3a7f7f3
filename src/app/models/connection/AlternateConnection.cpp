#include "models/connection/AlternateConnection.h"

namespace models {

QV_DEFINE_RECORD(AlternateConnection, QV_FIELDS_AlternateConnection)

} // namespace models
