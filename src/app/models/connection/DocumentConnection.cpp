#include "models/connection/DocumentConnection.h"

namespace models {

QV_DEFINE_RECORD(DocumentConnection, QV_FIELDS_DocumentConnection)

} // namespace models
