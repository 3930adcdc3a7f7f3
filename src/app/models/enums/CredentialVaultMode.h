#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CredentialVaultMode(X) X(SharedVault, 0) X(UserVault, 1)
QV_DECLARE_ENUM(CredentialVaultMode)

} // namespace models
