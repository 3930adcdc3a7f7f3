#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PamCheckoutStatus(X)                                                                                 \
    X(Invalid, 0) X(Pending, 1) X(Granted, 2) X(Denied, 3) X(Active, 4) X(Ended, 5) X(Expired, 6) X(Aborted, 7)      \
    X(RequestCanceled, 8) X(Initial, 9) X(Revoking, 10)
QV_DECLARE_ENUM(PamCheckoutStatus)

} // namespace models
