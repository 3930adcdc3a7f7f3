#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalCustomKeyMapModifier(X)                                                                      \
    X(None, 0) X(Ctrl, 1) X(Alt, 2) X(Shift, 3) X(CtrlAlt, 4) X(CtrlShift, 5) X(AltShift, 6) X(CtrlAltShift, 7)
QV_DECLARE_ENUM(TerminalCustomKeyMapModifier)

} // namespace models
