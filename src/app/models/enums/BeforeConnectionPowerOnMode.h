#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_BeforeConnectionPowerOnMode(X) X(None, 0) X(WakeOnLan, 1)
QV_DECLARE_ENUM(BeforeConnectionPowerOnMode)

} // namespace models
