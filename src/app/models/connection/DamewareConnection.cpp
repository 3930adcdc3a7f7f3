#include "models/connection/DamewareConnection.h"

namespace models {

QV_DEFINE_RECORD(DamewareConnection, QV_FIELDS_DamewareConnection)

} // namespace models
