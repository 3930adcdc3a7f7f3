#include "models/pam/PamConnection.h"

namespace models {

QV_DEFINE_RECORD(PamConnection, QV_FIELDS_PamConnection)

} // namespace models
