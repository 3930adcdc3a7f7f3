#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_IntelligentCacheAction(X) X(AddUpdate, 0) X(Delete, 1)
QV_DECLARE_ENUM(IntelligentCacheAction)

} // namespace models
