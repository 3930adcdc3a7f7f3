#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_BeyondTrustPasswordSafeConsoleConnectionMode(X)                                                      \
    X(Default, 0) X(Proxy, 1) X(Direct, 2) X(AdminSession, 3)
QV_DECLARE_ENUM(BeyondTrustPasswordSafeConsoleConnectionMode)

} // namespace models
