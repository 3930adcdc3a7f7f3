#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPGatewayUsageMethod(X)                                                                             \
    X(ProxyModeNoneDirect, 0) X(ModeDirect, 1) X(ProxyModeDetect, 2) X(ProxyModeDefault, 3) X(NoneDetect, 4)
QV_DECLARE_ENUM(RDPGatewayUsageMethod)

} // namespace models
