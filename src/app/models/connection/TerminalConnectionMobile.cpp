#include "models/connection/TerminalConnectionMobile.h"

namespace models {

QV_DEFINE_RECORD(TerminalConnectionMobile, QV_FIELDS_TerminalConnectionMobile, .twinOwnRowsOnly = true)

} // namespace models
