#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ReconnectMode(X) X(Default, 0) X(Full, 1) X(SmartReconnect, 2) X(Legacy, 3)
QV_DECLARE_ENUM(ReconnectMode)

} // namespace models
