#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ProxyTunnelUsage(X) X(Default, 0) X(PortForward, 1) X(SSHShell, 2) X(Website, 3)
QV_DECLARE_ENUM(ProxyTunnelUsage)

} // namespace models
