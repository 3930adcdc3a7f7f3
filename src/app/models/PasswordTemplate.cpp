#include "models/PasswordTemplate.h"

namespace models {

QV_DEFINE_RECORD(PasswordTemplate, QV_FIELDS_PasswordTemplate)

} // namespace models
