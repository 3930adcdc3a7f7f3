#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_BitwardenHostMode(X) X(Default, 0) X(Custom, 1) X(UnitedStates, 2) X(Europe, 3)
QV_DECLARE_ENUM(BitwardenHostMode)

} // namespace models
