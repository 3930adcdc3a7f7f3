#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionManagementMode(X) X(ILO, 0) X(IDRAC, 1) X(Custom, 2) X(AutoTask, 3) X(ITManager, 4)
QV_DECLARE_ENUM(ConnectionManagementMode)

} // namespace models
