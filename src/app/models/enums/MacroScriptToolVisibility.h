#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_MacroScriptToolVisibility(X)                                                                         \
    X(Default, 0) X(Always, 1) X(Hidden, 2) X(WindowsOnly, 3) X(MacOnly, 4) X(LinuxOnly, 5) X(WindowsOrMac, 6)
QV_DECLARE_ENUM(MacroScriptToolVisibility)

} // namespace models
