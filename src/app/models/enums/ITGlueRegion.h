#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ITGlueRegion(X) X(Global, 0) X(European, 1) X(Australian, 2)
QV_DECLARE_ENUM(ITGlueRegion)

} // namespace models
