#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SerialParityMode(X) X(Default, 0) X(None, 1) X(Odd, 2) X(Even, 3) X(Mark, 4) X(Space, 5)
QV_DECLARE_ENUM(SerialParityMode)

} // namespace models
