#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_WindowsTerminalProfileMode(X) X(Default, 0) X(Custom, 1) X(Link, 2)
QV_DECLARE_ENUM(WindowsTerminalProfileMode)

} // namespace models
