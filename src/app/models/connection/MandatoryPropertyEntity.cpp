#include "models/connection/MandatoryPropertyEntity.h"

namespace models {

QV_DEFINE_RECORD(MandatoryPropertyEntity, QV_FIELDS_MandatoryPropertyEntity)

} // namespace models
