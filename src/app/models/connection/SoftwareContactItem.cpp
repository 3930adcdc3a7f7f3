#include "models/connection/SoftwareContactItem.h"

namespace models {

QV_DEFINE_RECORD(SoftwareContactItem, QV_FIELDS_SoftwareContactItem)

} // namespace models
