#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SpiceProxyType(X) X(None, 0) X(Socks4, 1) X(Socks4a, 2) X(Socks5, 3) X(Http, 4)
QV_DECLARE_ENUM(SpiceProxyType)

} // namespace models
