#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_FtpProxyType(X)                                                                                      \
    X(Socks4, 0) X(Socks4a, 1) X(Socks5, 2) X(HttpConnect, 3) X(FtpSite, 4) X(FtpUser, 5) X(FtpOpen, 6)
QV_DECLARE_ENUM(FtpProxyType)

} // namespace models
