#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ElevationMode(X) X(Default, 0) X(Manual, 1) X(Automatic, 2)
QV_DECLARE_ENUM(ElevationMode)

} // namespace models
