#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPMouseJigglerMethod(X) X(Default, 0) X(MouseMove, 1) X(FunctionKey, 2)
QV_DECLARE_ENUM(RDPMouseJigglerMethod)

} // namespace models
