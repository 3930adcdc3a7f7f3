#include "models/connection/WebDavConnection.h"

namespace models {

QV_DEFINE_RECORD(WebDavConnection, QV_FIELDS_WebDavConnection)

} // namespace models
