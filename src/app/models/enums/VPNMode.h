#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VPNMode(X)                                                                                           \
    X(None, 0) X(AlwaysConnect, 1) X(Manual, 2) X(ConnectPingHost, 3) X(ConnectPingHostCustom, 4) X(Inherited, 5)    \
    X(Confirm, 6) X(ConnectWithAdapter, 7) X(PromptPingHost, 8) X(CheckHTTPCode, 9)
QV_DECLARE_ENUM(VPNMode)

} // namespace models
