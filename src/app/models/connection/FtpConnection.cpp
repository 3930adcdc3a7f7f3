#include "models/connection/FtpConnection.h"

namespace models {

QV_DEFINE_RECORD(FtpConnection, QV_FIELDS_FtpConnection)

} // namespace models
