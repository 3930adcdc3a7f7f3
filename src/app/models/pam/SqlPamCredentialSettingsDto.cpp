#include "models/pam/SqlPamCredentialSettingsDto.h"

namespace models {

QV_DEFINE_RECORD(SqlPamCredentialSettingsDto, QV_FIELDS_SqlPamCredentialSettingsDto)

} // namespace models
