#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_MultipleCheckoutsMode(X) \
    X(Default, 0) X(Inherited, 1) X(Off, 2) X(Infinite, 3) X(Custom, 4) X(Root, 5)
QV_DECLARE_ENUM(MultipleCheckoutsMode)

} // namespace models
