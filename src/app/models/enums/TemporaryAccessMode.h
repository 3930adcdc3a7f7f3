#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TemporaryAccessMode(X) X(Default, 0) X(Inherited, 1) X(Allowed, 2) X(Denied, 3) X(Root, 4)
QV_DECLARE_ENUM(TemporaryAccessMode)

} // namespace models
