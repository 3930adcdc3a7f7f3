#include "models/connection/OTPInfo.h"

namespace models {

QV_DEFINE_RECORD(OTPInfo, QV_FIELDS_OTPInfo)

} // namespace models
