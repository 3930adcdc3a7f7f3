#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ExecuteMacroScriptMode(X)                                                                            \
    X(Default, 0) X(InPreviousWindow, 1) X(InTabPage, 2) X(ExecuteAgainstOpened, 3) X(ExecuteInProcess, 4)           \
    X(ExecuteOnProcessFocus, 5)
QV_DECLARE_ENUM(ExecuteMacroScriptMode)

} // namespace models
