#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PasswordTemplateExpiration(X)                                                                        \
    X(Never, 0) X(ThirtyDays, 30) X(FortyFiveDays, 45) X(SixtyDays, 60) X(NinetyDays, 90) X(HundredTwentyDays, 120)  \
    X(HundredFiftyDays, 150) X(HundredEightyDays, 180) X(Custom, 1000000)
QV_DECLARE_ENUM(PasswordTemplateExpiration)

} // namespace models
