#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ForbiddenPasswordUsage(X) X(Default, 0) X(None, 1) X(Enabled, 2) X(Inherited, 3)
QV_DECLARE_ENUM(ForbiddenPasswordUsage)

} // namespace models
