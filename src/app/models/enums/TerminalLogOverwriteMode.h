#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalLogOverwriteMode(X) X(Default, 0) X(Prompt, 1) X(Append, 2) X(Overwrite, 3)
QV_DECLARE_ENUM(TerminalLogOverwriteMode)

} // namespace models
