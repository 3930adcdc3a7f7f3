#include "models/credentials/CredentialsConnection.h"

namespace models {

QV_DEFINE_RECORD(CredentialsConnection, QV_FIELDS_CredentialsConnection)

} // namespace models
