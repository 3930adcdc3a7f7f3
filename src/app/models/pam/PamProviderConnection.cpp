#include "models/pam/PamProviderConnection.h"

namespace models {

QV_DEFINE_RECORD(PamProviderConnection, QV_FIELDS_PamProviderConnection)

} // namespace models
