#include "models/connection/ParameterData.h"

namespace models {

QV_DEFINE_RECORD(ParameterData, QV_FIELDS_ParameterData)

} // namespace models
