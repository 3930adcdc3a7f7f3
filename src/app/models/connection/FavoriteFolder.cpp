#include "models/connection/FavoriteFolder.h"

namespace models {

QV_DEFINE_RECORD(FavoriteFolder, QV_FIELDS_FavoriteFolder)

} // namespace models
