#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RecurrencePosition(X) X(First, 0) X(Second, 1) X(Third, 2) X(Fourth, 3) X(Last, 4)
QV_DECLARE_ENUM(RecurrencePosition)

} // namespace models
