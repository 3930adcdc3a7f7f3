#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ControlRConnectionMode(X)                                                                            \
    X(Overview, 0) X(RemoteAccess, 1) X(RemoteControl, 2) X(Terminal, 3) X(FileSystem, 4) X(PromptOnConnection, 5)   \
    X(Dashboard, 6) X(Chat, 7) X(RemoteLogs, 8)
QV_DECLARE_ENUM(ControlRConnectionMode)

} // namespace models
