#include "models/sync/ADSyncField.h"

namespace models {

QV_DEFINE_RECORD(ADSyncField, QV_FIELDS_ADSyncField)

} // namespace models
