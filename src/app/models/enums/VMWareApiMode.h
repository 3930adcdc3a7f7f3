#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VMWareApiMode(X) X(Default, 0) X(Experimental, 1) X(Legacy, 2)
QV_DECLARE_ENUM(VMWareApiMode)

} // namespace models
