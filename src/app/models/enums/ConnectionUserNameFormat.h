#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionUserNameFormat(X)                                                               \
    X(Default, 0) X(DomainBackslashUser, 1) X(UserAtDomain, 2) X(User, 3) X(AssociatedEmail, 4) X(UPN, 5) \
    X(LowerCase, 6)
QV_DECLARE_ENUM(ConnectionUserNameFormat)

} // namespace models
