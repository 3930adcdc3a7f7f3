#include "models/pam/PamJitGroup.h"

namespace models {

QV_DEFINE_RECORD(PamJitGroup, QV_FIELDS_PamJitGroup)

} // namespace models
