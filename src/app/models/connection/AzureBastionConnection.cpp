#include "models/connection/AzureBastionConnection.h"

namespace models {

QV_DEFINE_RECORD(AzureBastionConnection, QV_FIELDS_AzureBastionConnection)

} // namespace models
