#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VPNConnectionWaitType(X) X(Default, 0) X(Time, 1) X(Adapter, 2)
QV_DECLARE_ENUM(VPNConnectionWaitType)

} // namespace models
