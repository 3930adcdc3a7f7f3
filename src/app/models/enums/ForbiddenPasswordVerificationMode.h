#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ForbiddenPasswordVerificationMode(X) X(Contains, 0) X(Equals, 1)
QV_DECLARE_ENUM(ForbiddenPasswordVerificationMode)

} // namespace models
