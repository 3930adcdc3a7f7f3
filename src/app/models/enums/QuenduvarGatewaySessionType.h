#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_QuenduvarGatewaySessionType(X) X(JMUX, 0) X(Association, 1)
QV_DECLARE_ENUM(QuenduvarGatewaySessionType)

} // namespace models
