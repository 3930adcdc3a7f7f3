#include "models/connection/DataEntryConnectionTypeInfo.h"

namespace models {

QV_DEFINE_RECORD(DataEntryConnectionTypeInfo, QV_FIELDS_DataEntryConnectionTypeInfo)

} // namespace models
