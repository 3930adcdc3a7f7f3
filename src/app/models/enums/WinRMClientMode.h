#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_WinRMClientMode(X) X(Default, 0) X(New, 1) X(Legacy, 2)
QV_DECLARE_ENUM(WinRMClientMode)

} // namespace models
