#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ProxyTunnelType(X) X(Http, 0) X(Https, 1) X(Socks4, 2) X(Socks4A, 3) X(Socks5, 4)
QV_DECLARE_ENUM(ProxyTunnelType)

} // namespace models
