#include "models/pam/PamCheckInActionInfo.h"

namespace models {

QV_DEFINE_RECORD(PamCheckInActionInfo, QV_FIELDS_PamCheckInActionInfo, .twinCarriesNothing = true)

} // namespace models
