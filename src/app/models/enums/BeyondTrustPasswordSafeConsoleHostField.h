#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_BeyondTrustPasswordSafeConsoleHostField(X) X(SystemName, 0) X(IPAddress, 1) X(DNSName, 2)
QV_DECLARE_ENUM(BeyondTrustPasswordSafeConsoleHostField)

} // namespace models
