#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_BeyondTrustPasswordSafeAdminSessionCredentialMode(X) X(Custom, 0) X(LinkedCred, 1) X(UserVaultCred, 2)
QV_DECLARE_ENUM(BeyondTrustPasswordSafeAdminSessionCredentialMode)

} // namespace models
