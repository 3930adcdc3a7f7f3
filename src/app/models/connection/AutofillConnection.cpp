#include "models/connection/AutofillConnection.h"

namespace models {

QV_DEFINE_RECORD(AutofillConnection, QV_FIELDS_AutofillConnection)

} // namespace models
