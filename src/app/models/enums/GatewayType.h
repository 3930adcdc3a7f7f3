#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_GatewayType(X) X(Standalone, 0) X(Farm, 1) X(FarmMember, 2)
QV_DECLARE_ENUM(GatewayType)

} // namespace models
