#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VMWareConsoleCategory(X) X(Embedded, 0) X(External, 1)
QV_DECLARE_ENUM(VMWareConsoleCategory)

} // namespace models
