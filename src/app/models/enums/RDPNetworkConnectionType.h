#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPNetworkConnectionType(X)                                                                          \
    X(Default, 0) X(Modem, 1) X(LowSpeedBroadband, 2) X(Satellite, 3) X(HighSpeedBroadband, 4) X(WAN, 5) X(LAN, 6)
QV_DECLARE_ENUM(RDPNetworkConnectionType)

} // namespace models
