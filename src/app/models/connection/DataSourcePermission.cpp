#include "models/connection/DataSourcePermission.h"

namespace models {

QV_DEFINE_RECORD(DataSourcePermission, QV_FIELDS_DataSourcePermission, .twinCarriesNothing = true)

} // namespace models
