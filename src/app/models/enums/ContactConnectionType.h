#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ContactConnectionType(X) \
    X(Default, 0) X(Employee, 1) X(Customer, 2) X(Company, 3) X(Supplier, 4) X(Familly, 5) X(Support, 6) \
    X(Team, 7) X(Site, 8)
QV_DECLARE_ENUM(ContactConnectionType)

} // namespace models
