#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VPNConnectionCommandType(X) X(Default, 0) X(Custom, 1) X(Route, 2) X(Delay, 3)
QV_DECLARE_ENUM(VPNConnectionCommandType)

} // namespace models
