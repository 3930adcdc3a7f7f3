#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PasswordComplexityUsage(X) \
    X(Default, 0) X(None, 1) X(Enabled, 2) X(EnabledWarning, 3) X(Inherited, 4) X(SystemSettings, 5)
QV_DECLARE_ENUM(PasswordComplexityUsage)

} // namespace models
