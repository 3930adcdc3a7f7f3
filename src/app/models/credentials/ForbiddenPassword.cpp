#include "models/credentials/ForbiddenPassword.h"

namespace models {

QV_DEFINE_RECORD(ForbiddenPassword, QV_FIELDS_ForbiddenPassword)

} // namespace models
