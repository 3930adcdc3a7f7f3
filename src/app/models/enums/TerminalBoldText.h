#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalBoldText(X) X(Default, 0) X(ChangeFont, 1) X(ChangeColor, 2) X(ChangeFontAndColor, 3)
QV_DECLARE_ENUM(TerminalBoldText)

} // namespace models
