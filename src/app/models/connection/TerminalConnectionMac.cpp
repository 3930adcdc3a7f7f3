#include "models/connection/TerminalConnectionMac.h"

namespace models {

QV_DEFINE_RECORD(TerminalConnectionMac, QV_FIELDS_TerminalConnectionMac, .twinOwnRowsOnly = true)

} // namespace models
