#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ScheduleIntervalType(X) X(Days, 0) X(Hours, 1)
QV_DECLARE_ENUM(ScheduleIntervalType)

} // namespace models
