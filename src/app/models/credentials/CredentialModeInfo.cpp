#include "models/credentials/CredentialModeInfo.h"

namespace models {

QV_DEFINE_RECORD(CredentialModeInfo, QV_FIELDS_CredentialModeInfo)

} // namespace models
