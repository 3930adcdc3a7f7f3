#include "models/connection/FavoriteFolderContainer.h"

namespace models {

QV_DEFINE_RECORD(FavoriteFolderContainer, QV_FIELDS_FavoriteFolderContainer)

} // namespace models
