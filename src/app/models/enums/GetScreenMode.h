#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_GetScreenMode(X)                                                                                     \
    X(Overview, 0) X(ScreenControl, 1) X(FileManager, 2) X(Terminal, 3) X(PromptOnConnection, 4)
QV_DECLARE_ENUM(GetScreenMode)

} // namespace models
