#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_JumpApproach(X) X(Default, 0) X(Legacy, 1) X(NowAgent, 2) X(Auto, 3)
QV_DECLARE_ENUM(JumpApproach)

} // namespace models
