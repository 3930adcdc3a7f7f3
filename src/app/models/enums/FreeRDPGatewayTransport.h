#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_FreeRDPGatewayTransport(X) X(Default, 0) X(Http, 1) X(RPC, 2) X(Auto, 3)
QV_DECLARE_ENUM(FreeRDPGatewayTransport)

} // namespace models
