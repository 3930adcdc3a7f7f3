#include "models/connection/BrovikListener.h"

namespace models {

QV_DEFINE_RECORD(BrovikListener, QV_FIELDS_BrovikListener)

} // namespace models
