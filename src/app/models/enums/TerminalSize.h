#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalSize(X) X(Default, 0) X(FixedSize, 1)
QV_DECLARE_ENUM(TerminalSize)

} // namespace models
