#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalBellMode(X) X(Default, 0) X(None, 1) X(Sound, 2) X(Visual, 3) X(ChangeTabColor, 4)
QV_DECLARE_ENUM(TerminalBellMode)

} // namespace models
