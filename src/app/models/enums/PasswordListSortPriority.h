#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PasswordListSortPriority(X) \
    X(Default, 0) X(User, 1) X(Description, 2) X(Expiration, 3) X(Host, 4) X(Name, 5)
QV_DECLARE_ENUM(PasswordListSortPriority)

} // namespace models
