#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_InsuranceType(X)                                                                                     \
    X(Vehicle, 0) X(Home, 1) X(Health, 2) X(Life, 3) X(Disability, 4) X(Travel, 5) X(Business, 6) X(Other, 7)
QV_DECLARE_ENUM(InsuranceType)

} // namespace models
