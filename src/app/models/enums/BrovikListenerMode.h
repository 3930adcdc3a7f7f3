#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_BrovikListenerMode(X) X(Socks5Proxy, 0) X(HttpProxy, 1) X(TcpForward, 2)
QV_DECLARE_ENUM(BrovikListenerMode)

} // namespace models
