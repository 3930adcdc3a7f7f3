#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPGatewayBrokeringType(X) X(None, 0) X(RDMI, 1)
QV_DECLARE_ENUM(RDPGatewayBrokeringType)

} // namespace models
