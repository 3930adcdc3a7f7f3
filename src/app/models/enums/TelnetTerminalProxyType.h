#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TelnetTerminalProxyType(X) X(None, 0) X(Socks4, 1) X(Socks5, 2) X(Http, 3) X(Telnet, 4) X(Local, 5)
QV_DECLARE_ENUM(TelnetTerminalProxyType)

} // namespace models
