#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PamCheckoutDurationMode(X) X(Duration, 0) X(EndTime, 1)
QV_DECLARE_ENUM(PamCheckoutDurationMode)

} // namespace models
