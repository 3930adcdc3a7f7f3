#include "models/connection/AWSProviderInfo.h"

namespace models {

QV_DEFINE_RECORD(AWSProviderInfo, QV_FIELDS_AWSProviderInfo)

} // namespace models
