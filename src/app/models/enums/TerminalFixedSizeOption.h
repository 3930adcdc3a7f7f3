#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalFixedSizeOption(X) X(Standard, 0) X(Fit, 1)
QV_DECLARE_ENUM(TerminalFixedSizeOption)

} // namespace models
