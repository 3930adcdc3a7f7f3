#include "models/connection/SMBConnection.h"

namespace models {

QV_DEFINE_RECORD(SMBConnection, QV_FIELDS_SMBConnection)

} // namespace models
