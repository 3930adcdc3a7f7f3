#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPVideoPlaybackMode(X) X(Disabled, 0) X(Default, 1)
QV_DECLARE_ENUM(RDPVideoPlaybackMode)

} // namespace models
