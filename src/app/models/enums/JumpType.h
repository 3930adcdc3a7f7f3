#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_JumpType(X)                                                                                          \
    X(Default, 0) X(ParentConnection, 1) X(Inherited, 2) X(LinkedConnection, 3) X(LinkedConnectionUserVault, 4)      \
    X(PrivateVaultSearchString, 5)
QV_DECLARE_ENUM(JumpType)

} // namespace models
