#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalConsoleApplication(X)                                                                        \
    X(Default, 0) X(ConsoleHost, 1) X(WindowsTerminal, 2) X(LetWindowsDecide, 3) X(Capture, 4)
QV_DECLARE_ENUM(TerminalConsoleApplication)

} // namespace models
