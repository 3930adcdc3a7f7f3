#include "models/connection/LansweeperFilterCondition.h"

namespace models {

QV_DEFINE_RECORD(LansweeperFilterCondition, QV_FIELDS_LansweeperFilterCondition)

} // namespace models
