#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PasswordPwnedUsage(X) \
    X(Default, 0) X(None, 1) X(Enabled, 2) X(Inherited, 3) X(Required, 4) X(SystemSettings, 5)
QV_DECLARE_ENUM(PasswordPwnedUsage)

} // namespace models
