#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_HeartbeatScheduleMode(X) X(Default, 0) X(None, 1) X(Inherited, 2) X(Custom, 3) X(FromProvider, 4)
QV_DECLARE_ENUM(HeartbeatScheduleMode)

} // namespace models
