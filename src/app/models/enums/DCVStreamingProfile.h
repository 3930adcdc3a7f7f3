#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DCVStreamingProfile(X) X(Default, 0) X(Smooth, 1) X(Sharp, 2)
QV_DECLARE_ENUM(DCVStreamingProfile)

} // namespace models
