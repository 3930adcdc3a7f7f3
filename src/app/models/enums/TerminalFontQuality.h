#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalFontQuality(X) X(Default, 0) X(AntiAliased, 1) X(NonAntiAliased, 2) X(ClearType, 3)
QV_DECLARE_ENUM(TerminalFontQuality)

} // namespace models
