#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DCVTransport(X) X(Default, 0) X(Auto, 1) X(WebSocket, 2) X(Quic, 3)
QV_DECLARE_ENUM(DCVTransport)

} // namespace models
