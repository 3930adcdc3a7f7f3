#include "models/connection/WebConnection.h"

namespace models {

QV_DEFINE_RECORD(WebConnection, QV_FIELDS_WebConnection)

} // namespace models
