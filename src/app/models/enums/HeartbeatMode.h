#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_HeartbeatMode(X) X(Default, 0) X(Inherited, 1) X(FromProvider, 2) X(Enabled, 3) X(Disabled, 4)
QV_DECLARE_ENUM(HeartbeatMode)

} // namespace models
