#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AllowOffline(X) X(Default, 0) X(True, 1) X(False, 2) X(Inherited, 3) X(Root, 4)
QV_DECLARE_ENUM(AllowOffline)

} // namespace models
