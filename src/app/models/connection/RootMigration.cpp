#include "models/connection/RootMigration.h"

namespace models {

// Its resolved twin carries none of its fields.
QV_DEFINE_RECORD(RootMigration, QV_FIELDS_RootMigration, .twinCarriesNothing = true)

} // namespace models
