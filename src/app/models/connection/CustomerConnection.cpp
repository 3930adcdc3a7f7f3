#include "models/connection/CustomerConnection.h"

namespace models {

QV_DEFINE_RECORD(CustomerConnection, QV_FIELDS_CustomerConnection)

} // namespace models
