#include "models/pam/PamPropagationInfo.h"

namespace models {

QV_DEFINE_RECORD(PamPropagationInfo, QV_FIELDS_PamPropagationInfo, .twinCarriesNothing = true)

} // namespace models
