#include "models/connection/DataEntryAlarmValue.h"

namespace models {

QV_DEFINE_RECORD(DataEntryAlarmValue, QV_FIELDS_DataEntryAlarmValue)

} // namespace models
