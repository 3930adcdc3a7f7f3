#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ILOVersion(X) X(Default, 0) X(Version2, 1) X(Version4, 2) X(Version5, 3)
QV_DECLARE_ENUM(ILOVersion)

} // namespace models
