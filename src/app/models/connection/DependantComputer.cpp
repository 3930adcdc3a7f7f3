#include "models/connection/DependantComputer.h"

namespace models {

QV_DEFINE_RECORD(DependantComputer, QV_FIELDS_DependantComputer)

} // namespace models
