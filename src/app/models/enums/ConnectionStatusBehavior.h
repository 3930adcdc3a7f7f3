#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionStatusBehavior(X)                                                                          \
    X(Default, 0) X(Locked, 1) X(Disabled, 2) X(Warning, 3) X(Expired, 4) X(Archived, 5) X(Broken, 6)                \
    X(PendingApproval, 7)
QV_DECLARE_ENUM(ConnectionStatusBehavior)

} // namespace models
