#include "models/pam/PamCustomProperty.h"

namespace models {

QV_DEFINE_RECORD(PamCustomProperty, QV_FIELDS_PamCustomProperty)

} // namespace models
