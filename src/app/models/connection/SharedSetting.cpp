#include "models/connection/SharedSetting.h"

namespace models {

QV_DEFINE_RECORD(SharedSetting, QV_FIELDS_SharedSetting)

} // namespace models
