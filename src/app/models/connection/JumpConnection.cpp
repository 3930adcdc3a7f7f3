#include "models/connection/JumpConnection.h"

namespace models {

QV_DEFINE_RECORD(JumpConnection, QV_FIELDS_JumpConnection)

} // namespace models
