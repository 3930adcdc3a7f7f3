#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_KeeperRegion(X) X(Default, 0) X(Europe, 1) X(Australia, 2) X(UsGovCloud, 3)
QV_DECLARE_ENUM(KeeperRegion)

} // namespace models
