#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_OTPType(X) X(Totp, 0) X(Hotp, 1) X(Sso, 2)
QV_DECLARE_ENUM(OTPType)

} // namespace models
