#include "models/pam/PamCredentialSettingsDto.h"

namespace models {

QV_DEFINE_RECORD(PamCredentialSettingsDto, QV_FIELDS_PamCredentialSettingsDto, .twinCarriesNothing = true)

} // namespace models
