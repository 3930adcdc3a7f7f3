#include "models/pam/PamDefaultJitElevationSettings.h"

namespace models {

QV_DEFINE_RECORD(PamDefaultJitElevationSettings, QV_FIELDS_PamDefaultJitElevationSettings, .twinCarriesNothing = true)

} // namespace models
