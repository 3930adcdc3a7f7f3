#include "models/connection/CyberArkPSMConnection.h"

namespace models {

QV_DEFINE_RECORD(CyberArkPSMConnection, QV_FIELDS_CyberArkPSMConnection)

} // namespace models
