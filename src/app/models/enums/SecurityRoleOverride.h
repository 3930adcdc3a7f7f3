#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SecurityRoleOverride(X)                                                         \
    X(Default, 0) X(Custom, 1) X(Inherited, 2) X(Everyone, 3) X(Never, 4) X(CustomInherited, 5)
QV_DECLARE_ENUM(SecurityRoleOverride)

} // namespace models
