#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SearchItemText(X)                                                                                    \
    X(Contains, 0) X(StartsWith, 1) X(EndsWith, 2) X(ExactExpression, 3) X(DoesNotContain, 4) X(Regex, 5)
QV_DECLARE_ENUM(SearchItemText)

} // namespace models
