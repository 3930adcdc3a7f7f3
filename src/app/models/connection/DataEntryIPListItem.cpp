#include "models/connection/DataEntryIPListItem.h"

namespace models {

QV_DEFINE_RECORD(DataEntryIPListItem, QV_FIELDS_DataEntryIPListItem)

} // namespace models
