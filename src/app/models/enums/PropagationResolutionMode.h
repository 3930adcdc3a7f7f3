#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PropagationResolutionMode(X)                                                                         \
    X(Inherited, 0) X(Custom, 1) X(Both, 2) X(None, 3) X(Default, 4) X(FromProvider, 5)
QV_DECLARE_ENUM(PropagationResolutionMode)

} // namespace models
