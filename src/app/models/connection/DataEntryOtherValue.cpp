#include "models/connection/DataEntryOtherValue.h"

namespace models {

QV_DEFINE_RECORD(DataEntryOtherValue, QV_FIELDS_DataEntryOtherValue)

} // namespace models
