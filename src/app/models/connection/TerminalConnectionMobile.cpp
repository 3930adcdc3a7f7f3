#include "models/connection/TerminalConnectionMobile.h"

namespace models {

QV_DEFINE_RECORD(TerminalConnectionMobile, QV_FIELDS_TerminalConnectionMobile, .twinCarriesOwnFieldsOnly = true)

} // namespace models
