#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ColorMode(X) X(Custom, 0) X(Inherited, 1)
QV_DECLARE_ENUM(ColorMode)

} // namespace models
