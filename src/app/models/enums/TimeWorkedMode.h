#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TimeWorkedMode(X) X(Native, 0) X(TextNote, 1) X(Off, 2)
QV_DECLARE_ENUM(TimeWorkedMode)

} // namespace models
