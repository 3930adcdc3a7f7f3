#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalKeypadMode(X) X(Default, 0) X(Enable, 1) X(Disable, 2)
QV_DECLARE_ENUM(TerminalKeypadMode)

} // namespace models
