#include "models/connection/FavoriteItemPayload.h"

namespace models {

QV_DEFINE_RECORD(FavoriteItemPayload, QV_FIELDS_FavoriteItemPayload)

} // namespace models
