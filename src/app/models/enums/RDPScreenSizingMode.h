#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPScreenSizingMode(X) \
    X(Default, 0) X(AutoScale, 1) X(FitToWindow, 2) X(Server, 3) X(None, 4) X(Scrollbar, 5) \
    X(DynamicResolution, 6)
QV_DECLARE_ENUM(RDPScreenSizingMode)

} // namespace models
