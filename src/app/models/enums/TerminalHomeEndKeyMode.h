#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalHomeEndKeyMode(X) X(Default, 0) X(Standard, 1) X(Rxvt, 2)
QV_DECLARE_ENUM(TerminalHomeEndKeyMode)

} // namespace models
