#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_LAPSMode(X) X(AD, 0) X(EntraID, 1)
QV_DECLARE_ENUM(LAPSMode)

} // namespace models
