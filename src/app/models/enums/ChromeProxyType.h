#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ChromeProxyType(X)                                                                                   \
    X(Default, 0) X(None, 1) X(Http, 2) X(Https, 3) X(Socks4, 4) X(Socks4a, 5) X(Socks5, 6)
QV_DECLARE_ENUM(ChromeProxyType)

} // namespace models
