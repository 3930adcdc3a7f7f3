#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CyberArkDashboardAuthenticationMode(X) X(Custom, 0) X(MAS_PVWA, 1) X(LinkedAAM, 2) X(UserVaultAAM, 3)
QV_DECLARE_ENUM(CyberArkDashboardAuthenticationMode)

} // namespace models
