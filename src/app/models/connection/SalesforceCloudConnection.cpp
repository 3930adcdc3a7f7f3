#include "models/connection/SalesforceCloudConnection.h"

namespace models {

QV_DEFINE_RECORD(SalesforceCloudConnection, QV_FIELDS_SalesforceCloudConnection)

} // namespace models
