#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_OTPHashAlgorithm(X) X(SHA1, 0) X(SHA256, 1) X(SHA512, 2)
QV_DECLARE_ENUM(OTPHashAlgorithm)

} // namespace models
