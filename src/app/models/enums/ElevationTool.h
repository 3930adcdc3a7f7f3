#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ElevationTool(X) X(Default, 0) X(None, 1) X(Sudo, 2) X(Su, 3)
QV_DECLARE_ENUM(ElevationTool)

} // namespace models
