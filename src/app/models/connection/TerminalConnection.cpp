#include "models/connection/TerminalConnection.h"

namespace models {

QV_DEFINE_RECORD(TerminalConnection, QV_FIELDS_TerminalConnection)

} // namespace models
