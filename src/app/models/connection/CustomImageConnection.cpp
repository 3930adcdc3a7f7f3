#include "models/connection/CustomImageConnection.h"

namespace models {

QV_DEFINE_RECORD(CustomImageConnection, QV_FIELDS_CustomImageConnection)

} // namespace models
