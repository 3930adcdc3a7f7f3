#include "models/connection/CyberArkAccountConnection.h"

namespace models {

QV_DEFINE_RECORD(CyberArkAccountConnection, QV_FIELDS_CyberArkAccountConnection)

} // namespace models
