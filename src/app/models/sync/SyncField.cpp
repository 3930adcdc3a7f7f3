#include "models/sync/SyncField.h"

namespace models {

QV_DEFINE_RECORD(SyncField, QV_FIELDS_SyncField)

} // namespace models
