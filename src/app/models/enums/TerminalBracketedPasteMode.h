#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalBracketedPasteMode(X) X(Default, 0) X(DisableBracketedPaste, 1)
QV_DECLARE_ENUM(TerminalBracketedPasteMode)

} // namespace models
