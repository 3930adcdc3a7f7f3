#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalFontMode(X) X(Default, 0) X(Override, 1)
QV_DECLARE_ENUM(TerminalFontMode)

} // namespace models
