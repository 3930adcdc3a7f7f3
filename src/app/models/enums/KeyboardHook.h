#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_KeyboardHook(X)                                                             \
    X(OnTheLocalComputer, 0) X(OnTheRemoteComputer, 1) X(InFullScreenMode, 2) X(Default, 3)
QV_DECLARE_ENUM(KeyboardHook)

} // namespace models
