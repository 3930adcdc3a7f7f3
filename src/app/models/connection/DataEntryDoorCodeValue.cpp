#include "models/connection/DataEntryDoorCodeValue.h"

namespace models {

QV_DEFINE_RECORD(DataEntryDoorCodeValue, QV_FIELDS_DataEntryDoorCodeValue)

} // namespace models
