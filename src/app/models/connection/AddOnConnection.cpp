#include "models/connection/AddOnConnection.h"

namespace models {

QV_DEFINE_RECORD(AddOnConnection, QV_FIELDS_AddOnConnection)

} // namespace models
