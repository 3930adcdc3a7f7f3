#include "models/sync/SyncConnection.h"

namespace models {

QV_DEFINE_RECORD(SyncConnection, QV_FIELDS_SyncConnection)

} // namespace models
