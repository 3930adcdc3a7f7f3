#include "models/connection/TemplateConnection.h"

namespace models {

QV_DEFINE_RECORD(TemplateConnection, QV_FIELDS_TemplateConnection)

} // namespace models
