#include "models/connection/VarnexEntryPermissions.h"

namespace models {

QV_DEFINE_RECORD(VarnexEntryPermissions, QV_FIELDS_VarnexEntryPermissions)

} // namespace models
