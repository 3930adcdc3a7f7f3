#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PamResetPasswordFrequencyUnit(X) X(Invalid, 0) X(Minute, 1) X(Hour, 2) X(Day, 3)
QV_DECLARE_ENUM(PamResetPasswordFrequencyUnit)

} // namespace models
