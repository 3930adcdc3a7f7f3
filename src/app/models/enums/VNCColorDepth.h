#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VNCColorDepth(X)                                                                                     \
    X(CFull, 0) X(C8Bit, 1) X(C256, 2) X(C64, 3) X(C8, 4) X(C8Grey, 5) X(C4Grey, 6) X(C2Grey, 7) X(Default, 8)       \
    X(Auto, 9)
QV_DECLARE_ENUM(VNCColorDepth)

} // namespace models
