#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TimeZoneMode(X) X(Default, 0) X(CurrentTimeZone, 1) X(Custom, 2) X(Inherited, 3)
QV_DECLARE_ENUM(TimeZoneMode)

} // namespace models
