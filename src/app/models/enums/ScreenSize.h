#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ScreenSize(X)                                                                                    \
    X(Default, 0) X(FullScreen, 1) X(R640x480, 2) X(R800x600, 3) X(R1024x768, 4) X(R1152x864, 5) X(R1280x800, 6) \
    X(R1280x1024, 7) X(R1440x900, 8) X(R1400x1050, 9) X(R1600x1024, 10) X(R1600x1200, 11) X(R1600x1280, 12)      \
    X(R1680x1050, 13) X(R1900x1200, 14) X(R1920x1080, 15) X(R1920x1200, 16) X(R2048x1536, 17) X(R2560x2048, 18)  \
    X(R3200x2400, 19) X(R3840x2400, 20) X(Custom, 21) X(CurrentScreenSize, 22) X(CurrentWorkAreaSize, 23)
QV_DECLARE_ENUM(ScreenSize)

} // namespace models
