#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TelnetProxyType(X) X(None, 0) X(Socks4, 1) X(Socks4a, 2) X(Socks5, 3) X(HttpConnect, 4)
QV_DECLARE_ENUM(TelnetProxyType)

} // namespace models
