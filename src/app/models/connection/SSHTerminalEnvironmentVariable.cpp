#include "models/connection/SSHTerminalEnvironmentVariable.h"

namespace models {

QV_DEFINE_RECORD(SSHTerminalEnvironmentVariable, QV_FIELDS_SSHTerminalEnvironmentVariable)

} // namespace models
