#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalMouseClickMode(X) X(Default, 0) X(Windows, 1) X(Compromise, 2) X(XTerm, 3)
QV_DECLARE_ENUM(TerminalMouseClickMode)

} // namespace models
