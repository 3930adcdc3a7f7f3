#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_KeeperDomainType(X) X(None, 0) X(CustomField, 1)
QV_DECLARE_ENUM(KeeperDomainType)

} // namespace models
