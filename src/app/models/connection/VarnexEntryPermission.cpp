#include "models/connection/VarnexEntryPermission.h"

namespace models {

QV_DEFINE_RECORD(VarnexEntryPermission, QV_FIELDS_VarnexEntryPermission)

} // namespace models
