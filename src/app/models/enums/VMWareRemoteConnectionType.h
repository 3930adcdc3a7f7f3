#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VMWareRemoteConnectionType(X) X(Default, 0) X(VNC, 1) X(WMKS, 2)
QV_DECLARE_ENUM(VMWareRemoteConnectionType)

} // namespace models
