#include "models/connection/ConnectionPlayListItem.h"

namespace models {

QV_DEFINE_RECORD(ConnectionPlayListItem, QV_FIELDS_ConnectionPlayListItem)

} // namespace models
