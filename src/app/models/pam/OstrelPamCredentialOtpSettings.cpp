#include "models/pam/OstrelPamCredentialOtpSettings.h"

namespace models {

QV_DEFINE_RECORD(OstrelPamCredentialOtpSettings, QV_FIELDS_OstrelPamCredentialOtpSettings)

} // namespace models
