#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VMWareApplication(X) X(VMPlayer, 0) X(VMWorkstation, 1) X(VMInfra, 2)
QV_DECLARE_ENUM(VMWareApplication)

} // namespace models
