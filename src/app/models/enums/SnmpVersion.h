#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SnmpVersion(X) X(V1, 0) X(V2c, 1) X(V3, 2)
QV_DECLARE_ENUM(SnmpVersion)

} // namespace models
