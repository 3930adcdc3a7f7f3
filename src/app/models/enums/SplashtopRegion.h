#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SplashtopRegion(X) X(Default, 0) X(Global, 1) X(EU, 2)
QV_DECLARE_ENUM(SplashtopRegion)

} // namespace models
