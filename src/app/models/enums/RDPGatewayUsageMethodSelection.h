#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPGatewayUsageMethodSelection(X) X(Default, 0) X(SpecificGateway, 1) X(None, 2)
QV_DECLARE_ENUM(RDPGatewayUsageMethodSelection)

} // namespace models
