#include "models/connection/JumpCommand.h"

#include "models/Connection.h"

namespace models {

QV_DEFINE_RECORD(JumpCommand, QV_FIELDS_JumpCommand)

} // namespace models
