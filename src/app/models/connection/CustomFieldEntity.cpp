#include "models/connection/CustomFieldEntity.h"

namespace models {

QV_DEFINE_RECORD(CustomFieldEntity, QV_FIELDS_CustomFieldEntity)

} // namespace models
