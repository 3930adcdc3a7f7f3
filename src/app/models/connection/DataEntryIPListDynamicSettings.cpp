#include "models/connection/DataEntryIPListDynamicSettings.h"

namespace models {

QV_DEFINE_RECORD(DataEntryIPListDynamicSettings, QV_FIELDS_DataEntryIPListDynamicSettings)

} // namespace models
