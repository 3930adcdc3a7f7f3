#include "models/pam/PamPasswordResetInfo.h"

namespace models {

QV_DEFINE_RECORD(PamPasswordResetInfo, QV_FIELDS_PamPasswordResetInfo, .twinCarriesNothing = true)

} // namespace models
