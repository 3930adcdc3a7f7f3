#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SoundHook(X) X(BringToThisComputer, 0) X(DoNotPlay, 1) X(LeaveAtRemoteComputer, 2) X(Default, 3)
QV_DECLARE_ENUM(SoundHook)

} // namespace models
