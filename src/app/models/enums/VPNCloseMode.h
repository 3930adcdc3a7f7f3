#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VPNCloseMode(X) X(OnDisconnect, 0) X(Manually, 1) X(Confirm, 2)
QV_DECLARE_ENUM(VPNCloseMode)

} // namespace models
