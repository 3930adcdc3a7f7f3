#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SealState(X) X(None, 0) X(Sealed, 1) X(Unsealed, 2)
QV_DECLARE_ENUM(SealState)

} // namespace models
