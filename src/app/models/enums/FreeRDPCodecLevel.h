#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_FreeRDPCodecLevel(X) X(Level6, 6) X(Level7, 7) X(Level8, 8) X(Default, 2147483647)
QV_DECLARE_ENUM(FreeRDPCodecLevel)

} // namespace models
