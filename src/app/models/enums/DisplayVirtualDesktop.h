#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DisplayVirtualDesktop(X)                                                                  \
    X(Current, 0) X(Default, 1) X(First, 2) X(Second, 3) X(Third, 4) X(Fourth, 5) X(Fifth, 6) X(Sixth, 7) \
    X(PromptOnConnection, 8)
QV_DECLARE_ENUM(DisplayVirtualDesktop)

} // namespace models
