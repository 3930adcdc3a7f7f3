#include "models/connection/GroupConnection.h"

namespace models {

QV_DEFINE_RECORD(GroupConnection, QV_FIELDS_GroupConnection)

} // namespace models
