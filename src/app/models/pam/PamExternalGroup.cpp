#include "models/pam/PamExternalGroup.h"

namespace models {

QV_DEFINE_RECORD(PamExternalGroup, QV_FIELDS_PamExternalGroup)

} // namespace models
