#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_NetworkAccessRuleType(X) X(IP, 0) X(Subnet, 1) X(Range, 2) X(DNS, 3)
QV_DECLARE_ENUM(NetworkAccessRuleType)

} // namespace models
