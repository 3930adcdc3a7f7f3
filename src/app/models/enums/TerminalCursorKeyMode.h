#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalCursorKeyMode(X) X(Default, 0) X(Normal, 1) X(Application, 2)
QV_DECLARE_ENUM(TerminalCursorKeyMode)

} // namespace models
