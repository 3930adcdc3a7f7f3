#include "models/connection/EquivalentUrlItem.h"

namespace models {

QV_DEFINE_RECORD(EquivalentUrlItem, QV_FIELDS_EquivalentUrlItem)

} // namespace models
