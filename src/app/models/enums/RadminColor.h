#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RadminColor(X)                                                                                       \
    X(Default, 0) X(Color24bpp, 1) X(Color16bpp, 2) X(Color8bpp, 3) X(Color4bpp, 4) X(Color2bpp, 5) X(Color1bpp, 6)
QV_DECLARE_ENUM(RadminColor)

} // namespace models
