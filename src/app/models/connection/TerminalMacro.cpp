#include "models/connection/TerminalMacro.h"

namespace models {

QV_DEFINE_RECORD(TerminalMacro, QV_FIELDS_TerminalMacro)

} // namespace models
