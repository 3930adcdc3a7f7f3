#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ScreenColor(X) X(C256, 0) X(C15Bits, 1) X(C16Bits, 2) X(C24Bits, 3) X(C32Bits, 4)
QV_DECLARE_ENUM(ScreenColor)

} // namespace models
