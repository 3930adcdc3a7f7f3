#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_BeyondTrustPasswordSafeConsoleSessionType(X) X(Default, 0) X(RDP, 1) X(SSH, 2)
QV_DECLARE_ENUM(BeyondTrustPasswordSafeConsoleSessionType)

} // namespace models
