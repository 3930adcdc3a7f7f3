#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CitrixScreenSize(X)                                                                                  \
    X(Default, 0) X(FullScreen, 1) X(R640x480, 2) X(R800x600, 3) X(R1024x768, 4) X(R1152x864, 5) X(R1280x800, 6)     \
    X(R1280x1024, 7) X(R1400x1050, 8) X(R1440x900, 9) X(R1600x1024, 10) X(R1600x1200, 11) X(R1600x1280, 12)          \
    X(R1680x1050, 13) X(R1900x1200, 14) X(R1920x1200, 15) X(R2048x1536, 16) X(R2560x2048, 17) X(R3200x2400, 18)      \
    X(R3840x2400, 19) X(CurrentScreenSize, 20)
QV_DECLARE_ENUM(CitrixScreenSize)

} // namespace models
