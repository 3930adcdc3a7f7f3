#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PasswordComplexityValidation(X) X(None, 0) X(Default, 1) X(Warn, 2) X(Required, 3) X(Inherited, 4)
QV_DECLARE_ENUM(PasswordComplexityValidation)

} // namespace models
