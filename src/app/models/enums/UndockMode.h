#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_UndockMode(X) X(Default, 0) X(TabbedWindow, 1) X(GroupedWindow, 2) X(Standalone, 3) X(Inherited, 4)
QV_DECLARE_ENUM(UndockMode)

} // namespace models
