#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DCVLosslessColorspace(X) X(Default, 0) X(RGB, 1) X(YUVRec601, 2) X(YUVRec709, 3)
QV_DECLARE_ENUM(DCVLosslessColorspace)

} // namespace models
