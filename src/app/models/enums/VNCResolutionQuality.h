#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VNCResolutionQuality(X) X(Default, 0) X(Low, 1) X(High, 2)
QV_DECLARE_ENUM(VNCResolutionQuality)

} // namespace models
