#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DayOfWeek(X)                                                                                         \
    X(Sunday, 0) X(Monday, 1) X(Tuesday, 2) X(Wednesday, 3) X(Thursday, 4) X(Friday, 5) X(Saturday, 6)
QV_DECLARE_ENUM(DayOfWeek)

} // namespace models
