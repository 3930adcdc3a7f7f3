#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CheckoutTicketNumberMode(X)                                                                          \
    X(Default, 0) X(None, 1) X(Mandatory, 2) X(Optional, 3) X(MandatoryOnElevationOnly, 4)
QV_DECLARE_ENUM(CheckoutTicketNumberMode)

} // namespace models
