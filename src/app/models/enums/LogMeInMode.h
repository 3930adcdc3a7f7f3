#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_LogMeInMode(X) X(DesktopShortcut, 0) X(DashboardHost, 1)
QV_DECLARE_ENUM(LogMeInMode)

} // namespace models
