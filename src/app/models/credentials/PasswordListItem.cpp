#include "models/credentials/PasswordListItem.h"

namespace models {

QV_DEFINE_RECORD(PasswordListItem, QV_FIELDS_PasswordListItem, .fieldNameVariant = true)

} // namespace models
