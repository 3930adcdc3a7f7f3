#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TeamViewerConnectionType(X)                                                                          \
    X(RemoteControl, 0) X(Presentation, 1) X(FileTranfer, 2) X(VPN, 3) X(Choose, 4)
QV_DECLARE_ENUM(TeamViewerConnectionType)

} // namespace models
