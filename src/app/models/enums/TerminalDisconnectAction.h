#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalDisconnectAction(X) X(Default, 0) X(Close, 1) X(KeepOpen, 2) X(Reconnect, 3) X(Inherited, 4)
QV_DECLARE_ENUM(TerminalDisconnectAction)

} // namespace models
