#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalCustomKeyMapKey(X)                                                                           \
    X(Delete, 0) X(Escape, 1) X(Enter, 2) X(Up, 3) X(Down, 4) X(Right, 5) X(Left, 6) X(Backspace, 7) X(PageUp, 8)    \
    X(PageDown, 9) X(Home, 10) X(End, 11) X(Tab, 12) X(Insert, 13) X(NumLock, 14) X(Pause, 15) X(F1, 16) X(F2, 17)   \
    X(F3, 18) X(F4, 19) X(F5, 20) X(F6, 21) X(F7, 22) X(F8, 23) X(F9, 24) X(F10, 25) X(F11, 26) X(F12, 27)
QV_DECLARE_ENUM(TerminalCustomKeyMapKey)

} // namespace models
