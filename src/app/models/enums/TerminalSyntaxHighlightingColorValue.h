#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalSyntaxHighlightingColorValue(X)                                                              \
    X(Black, 0) X(Red, 1) X(Green, 2) X(Yellow, 3) X(Blue, 4) X(Magenta, 5) X(Cyan, 6) X(White, 7) X(BlackBold, 8)   \
    X(RedBold, 9) X(GreenBold, 10) X(YellowBold, 11) X(BlueBold, 12) X(MagentaBold, 13) X(CyanBold, 14)              \
    X(WhiteBold, 15) X(Custom, 16) X(Transparent, 17)
QV_DECLARE_ENUM(TerminalSyntaxHighlightingColorValue)

} // namespace models
