#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalFunctionKeysMode(X)                                                                          \
    X(Default, 0) X(EscN, 1) X(Linux, 2) X(XtermR6, 3) X(VT400, 4) X(VT100Plus, 5) X(SCO, 6) X(Common, 7)            \
    X(Alternative, 8) X(HpUx, 9) X(Linux220, 10) X(LinuxAlternative, 11) X(Pick, 12) X(VT52, 13) X(Wyse, 14)         \
    X(Xterm, 15)
QV_DECLARE_ENUM(TerminalFunctionKeysMode)

} // namespace models
