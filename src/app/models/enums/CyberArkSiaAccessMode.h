#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CyberArkSiaAccessMode(X) X(ZeroStandingPrivileges, 0) X(VaultedCredentials, 1)
QV_DECLARE_ENUM(CyberArkSiaAccessMode)

} // namespace models
