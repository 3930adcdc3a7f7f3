#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_HyperVVersion(X) X(Default, 0) X(V1, 1) X(V2, 2)
QV_DECLARE_ENUM(HyperVVersion)

} // namespace models
