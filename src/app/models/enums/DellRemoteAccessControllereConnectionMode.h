#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DellRemoteAccessControllereConnectionMode(X)                                                         \
    X(Default, 0) X(Automatic, 1) X(Avocent, 2) X(VNCWebSocket, 3) X(VNC, 4)
QV_DECLARE_ENUM(DellRemoteAccessControllereConnectionMode)

} // namespace models
