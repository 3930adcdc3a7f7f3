#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SSHEngine(X) X(Default, 0) X(V1, 1) X(V2, 2)
QV_DECLARE_ENUM(SSHEngine)

} // namespace models
