#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DisplayMonitor(X)                                                                                   \
    X(Primary, 0) X(Secondary, 1) X(Current, 2) X(Configured, 3) X(Default, 4) X(First, 5) X(Second, 6) X(Third, 7) \
    X(Fourth, 8) X(Fifth, 9) X(Sixth, 10) X(PromptOnConnection, 11)
QV_DECLARE_ENUM(DisplayMonitor)

} // namespace models
