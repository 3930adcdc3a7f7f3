#include "models/connection/ITermConnection.h"

namespace models {

QV_DEFINE_RECORD(ITermConnection, QV_FIELDS_ITermConnection)

} // namespace models
