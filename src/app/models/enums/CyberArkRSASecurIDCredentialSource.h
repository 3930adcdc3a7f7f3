#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CyberArkRSASecurIDCredentialSource(X) X(SharedVault, 0) X(UserVaultSearch, 1)
QV_DECLARE_ENUM(CyberArkRSASecurIDCredentialSource)

} // namespace models
