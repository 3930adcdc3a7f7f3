#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VPNReconnectMode(X) X(Default, 0) X(VPNReconnect, 1) X(NoVPNReconnect, 2)
QV_DECLARE_ENUM(VPNReconnectMode)

} // namespace models
