#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VNCSelectDisplayMode(X) X(Default, 0) X(Primary, 1) X(Custom, 2) X(Prompt, 3)
QV_DECLARE_ENUM(VNCSelectDisplayMode)

} // namespace models
