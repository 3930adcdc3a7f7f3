#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PowerShellScriptOutputView(X) X(Default, 0) X(Terminal, 1) X(Text, 2) X(Silent, 3) X(Grid, 4)
QV_DECLARE_ENUM(PowerShellScriptOutputView)

} // namespace models
