#include "models/connection/CustomParameters.h"

namespace models {

QV_DEFINE_RECORD(CustomParameters, QV_FIELDS_CustomParameters)

} // namespace models
