#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalCursorType(X) X(Default, 0) X(Block, 1) X(Underline, 2) X(VerticalLine, 3)
QV_DECLARE_ENUM(TerminalCursorType)

} // namespace models
