#include "models/connection/AzurePIMConnection.h"

namespace models {

QV_DEFINE_RECORD(AzurePIMConnection, QV_FIELDS_AzurePIMConnection)

} // namespace models
