#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPGatewayProfileUsageMethod(X) X(Default, 0) X(Explicit, 1)
QV_DECLARE_ENUM(RDPGatewayProfileUsageMethod)

} // namespace models
