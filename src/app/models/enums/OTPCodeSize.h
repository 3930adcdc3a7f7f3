#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_OTPCodeSize(X) X(Six, 0) X(Eight, 1)
QV_DECLARE_ENUM(OTPCodeSize)

} // namespace models
