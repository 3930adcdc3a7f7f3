#include "models/connection/TerminalServerConnection.h"

namespace models {

QV_DEFINE_RECORD(TerminalServerConnection, QV_FIELDS_TerminalServerConnection)

} // namespace models
