#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalSshConnectionStatus(X) X(ReadyForConnection, 0) X(Connected, 1) X(Failed, 2) X(Closed, 3)
QV_DECLARE_ENUM(TerminalSshConnectionStatus)

} // namespace models
