#include "models/connection/RootMigration.h"

namespace models {

QV_DEFINE_RECORD(RootMigration, QV_FIELDS_RootMigration)

} // namespace models
