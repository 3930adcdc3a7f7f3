#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PrivateKeyType(X) \
    X(NoKey, 0) X(File, 1) X(Data, 2) X(Link, 3) X(MyDefault, 4) X(PrivateVault, 5) X(UserVaultSearchString, 6) \
    X(PrivilegedAccount, 7) X(Linked, 8)
QV_DECLARE_ENUM(PrivateKeyType)

} // namespace models
