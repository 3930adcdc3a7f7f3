#include "models/connection/CloudBerryRemoteAssistantConnection.h"

namespace models {

QV_DEFINE_RECORD(CloudBerryRemoteAssistantConnection, QV_FIELDS_CloudBerryRemoteAssistantConnection)

} // namespace models
