#include "models/connection/VaultVariable.h"

namespace models {

QV_DEFINE_RECORD(VaultVariable, QV_FIELDS_VaultVariable)

} // namespace models
