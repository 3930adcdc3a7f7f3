#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_BitwardenAuthenticationMode(X) X(Default, 0) X(Email, 1) X(APIKey, 2)
QV_DECLARE_ENUM(BitwardenAuthenticationMode)

} // namespace models
