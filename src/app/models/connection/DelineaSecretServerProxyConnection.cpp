#include "models/connection/DelineaSecretServerProxyConnection.h"

#include "models/Connection.h"

namespace models {

QV_DEFINE_RECORD(DelineaSecretServerProxyConnection, QV_FIELDS_DelineaSecretServerProxyConnection)

} // namespace models
