#include "models/credentials/PasswordHistory.h"

namespace models {

QV_DEFINE_RECORD(PasswordHistory, QV_FIELDS_PasswordHistory)

} // namespace models
