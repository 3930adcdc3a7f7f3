#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionStringMode(X)                                                 \
    X(Default, 0) X(CredentialEntry, 1) X(Inherited, 2) X(Prompt, 3) X(PrivateVault, 4)
QV_DECLARE_ENUM(ConnectionStringMode)

} // namespace models
