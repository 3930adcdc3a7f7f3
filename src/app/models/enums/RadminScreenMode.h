#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RadminScreenMode(X) X(Default, 0) X(Fullscreen, 1) X(FullscreenStretch, 2)
QV_DECLARE_ENUM(RadminScreenMode)

} // namespace models
