#include "models/connection/AzureStorageConnection.h"

namespace models {

QV_DEFINE_RECORD(AzureStorageConnection, QV_FIELDS_AzureStorageConnection)

} // namespace models
