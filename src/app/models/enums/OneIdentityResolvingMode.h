#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_OneIdentityResolvingMode(X) X(Injection, 0) X(PrivilegedSessions, 1)
QV_DECLARE_ENUM(OneIdentityResolvingMode)

} // namespace models
