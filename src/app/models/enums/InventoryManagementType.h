#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_InventoryManagementType(X) X(Default, 0) X(Custom, 1) X(BlueTally, 2) X(Lansweeper, 3)
QV_DECLARE_ENUM(InventoryManagementType)

} // namespace models
