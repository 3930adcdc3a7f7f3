#include "models/connection/CmdConnection.h"

namespace models {

QV_DEFINE_RECORD(CmdConnection, QV_FIELDS_CmdConnection)

} // namespace models
