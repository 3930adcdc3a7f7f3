#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CheckoutExtensionStatus(X) X(Invalid, 0) X(Pending, 1) X(Approved, 2) X(Denied, 3) X(Canceled, 4) X(Expired, 5)
QV_DECLARE_ENUM(CheckoutExtensionStatus)

} // namespace models
