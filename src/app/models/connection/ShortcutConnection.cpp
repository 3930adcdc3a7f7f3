#include "models/connection/ShortcutConnection.h"

namespace models {

QV_DEFINE_RECORD(ShortcutConnection, QV_FIELDS_ShortcutConnection)

} // namespace models
