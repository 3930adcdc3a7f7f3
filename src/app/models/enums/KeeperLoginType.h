#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_KeeperLoginType(X) X(VaultLogin, 0) X(EnterpriseSSO, 1) X(EnterpriseSSODomain, 2)
QV_DECLARE_ENUM(KeeperLoginType)

} // namespace models
