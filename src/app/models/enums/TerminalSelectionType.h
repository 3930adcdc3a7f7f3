#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalSelectionType(X) X(Normal, 0) X(BackgroundOnly, 1) X(Reverse, 2)
QV_DECLARE_ENUM(TerminalSelectionType)

} // namespace models
