#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_OpenInBackgroundMode(X) X(Default, 0) X(True, 1) X(False, 2) X(Inherited, 3)
QV_DECLARE_ENUM(OpenInBackgroundMode)

} // namespace models
