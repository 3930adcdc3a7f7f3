#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ExpirationNotificationDelay(X)                                                                    \
    X(Default, 0) X(Never, 1) X(Inherited, 2) X(ThirtyDaysBefore, 3) X(SixtyDaysBefore, 4) X(NinetyDaysBefore, 5) \
    X(Custom, 6)
QV_DECLARE_ENUM(ExpirationNotificationDelay)

} // namespace models
