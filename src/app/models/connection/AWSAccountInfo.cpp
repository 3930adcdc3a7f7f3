#include "models/connection/AWSAccountInfo.h"

namespace models {

QV_DEFINE_RECORD(AWSAccountInfo, QV_FIELDS_AWSAccountInfo)

} // namespace models
