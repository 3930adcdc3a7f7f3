#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPType(X) X(Normal, 0) X(Azure, 1) X(HyperV, 2)
QV_DECLARE_ENUM(RDPType)

} // namespace models
