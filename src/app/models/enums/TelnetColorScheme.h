#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TelnetColorScheme(X) X(None, 0) X(Monochrome, 1) X(Color, 2) X(Custom, 3) X(CustomRGB, 4)
QV_DECLARE_ENUM(TelnetColorScheme)

} // namespace models
