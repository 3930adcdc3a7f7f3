#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TelnetFunctionKeysMode(X)                                                                            \
    X(CommonExtended, 0) X(Common, 1) X(Linux, 2) X(XtermR6, 3) X(VT400, 4) X(VT100Plus, 5) X(Sco, 6)                \
    X(CommonAlternative, 7) X(VT52, 8) X(LinuxAlternative, 9) X(ScoAlternative, 10) X(Wyse60, 11) X(HpUx, 12)        \
    X(Pick, 13)
QV_DECLARE_ENUM(TelnetFunctionKeysMode)

} // namespace models
