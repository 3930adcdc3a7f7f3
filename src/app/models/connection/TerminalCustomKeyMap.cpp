#include "models/connection/TerminalCustomKeyMap.h"

namespace models {

QV_DEFINE_RECORD(TerminalCustomKeyMap, QV_FIELDS_TerminalCustomKeyMap)

} // namespace models
