#include "models/pam/PamSshKey.h"

namespace models {

QV_DEFINE_RECORD(PamSshKey, QV_FIELDS_PamSshKey)

} // namespace models
