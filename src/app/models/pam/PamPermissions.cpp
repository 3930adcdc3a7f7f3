#include "models/pam/PamPermissions.h"

namespace models {

QV_DEFINE_RECORD(PamPermissions, QV_FIELDS_PamPermissions, .twinCarriesNothing = true)

} // namespace models
