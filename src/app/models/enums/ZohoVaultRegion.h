#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ZohoVaultRegion(X)                                                                                   \
    X(UnitedStates, 0) X(Australia, 1) X(Canada, 2) X(Europe, 3) X(India, 4) X(Japan, 5) X(SaudiArabia, 6)           \
    X(Singapore, 7) X(UnitedKingdom, 8)
QV_DECLARE_ENUM(ZohoVaultRegion)

} // namespace models
