#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CheckoutPolicyMode(X) X(Default, 0) X(Inherited, 1) X(FromProvider, 2) X(Custom, 3)
QV_DECLARE_ENUM(CheckoutPolicyMode)

} // namespace models
