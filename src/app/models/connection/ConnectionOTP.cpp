#include "models/connection/ConnectionOTP.h"

namespace models {

QV_DEFINE_RECORD(ConnectionOTP, QV_FIELDS_ConnectionOTP)

} // namespace models
