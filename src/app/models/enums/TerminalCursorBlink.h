#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalCursorBlink(X) X(Default, 0) X(On, 1) X(Off, 2)
QV_DECLARE_ENUM(TerminalCursorBlink)

} // namespace models
