#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CheckOutMode(X) \
    X(Default, 0) X(NotSupported, 1) X(Automatic, 2) X(Manual, 3) X(Inherited, 4) X(Optional, 5) \
    X(AutomaticWhenAvailable, 6) X(Root, 7)
QV_DECLARE_ENUM(CheckOutMode)

} // namespace models
