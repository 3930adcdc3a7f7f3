#include "models/credentials/RecoveryCodeItem.h"

namespace models {

QV_DEFINE_RECORD(RecoveryCodeItem, QV_FIELDS_RecoveryCodeItem)

} // namespace models
