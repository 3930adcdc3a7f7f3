#include "models/credentials/PasswordListCustomValue.h"

namespace models {

QV_DEFINE_RECORD(PasswordListCustomValue, QV_FIELDS_PasswordListCustomValue)

} // namespace models
