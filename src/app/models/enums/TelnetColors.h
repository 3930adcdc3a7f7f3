#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TelnetColors(X)                                                                                      \
    X(Black, 0) X(DarkRed, 1) X(Green, 2) X(Yellow, 3) X(Blue, 4) X(DarkMagenta, 5) X(Cyan, 6) X(LightGray, 7)       \
    X(DarkGray, 8) X(Red, 9) X(LightGreen, 10) X(LightYellow, 11) X(LightBlue, 12) X(Magenta, 13) X(LightCyan, 14)   \
    X(White, 15)
QV_DECLARE_ENUM(TelnetColors)

} // namespace models
