#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_FavoriteStatus(X) X(None, 0) X(Local, 1) X(Shared, 2) X(Both, 3)
QV_DECLARE_ENUM(FavoriteStatus)

} // namespace models
