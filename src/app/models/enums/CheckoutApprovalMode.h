#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CheckoutApprovalMode(X) X(Default, 0) X(None, 1) X(Mandatory, 2) X(MandatoryOnElevationOnly, 3)
QV_DECLARE_ENUM(CheckoutApprovalMode)

} // namespace models
