#include "models/pam/PamJitElevationInfo.h"

namespace models {

QV_DEFINE_RECORD(PamJitElevationInfo, QV_FIELDS_PamJitElevationInfo)

} // namespace models
