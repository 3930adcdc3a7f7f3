#include "models/connection/LansweeperAssetQueryParameters.h"

namespace models {

QV_DEFINE_RECORD(LansweeperAssetQueryParameters, QV_FIELDS_LansweeperAssetQueryParameters)

} // namespace models
