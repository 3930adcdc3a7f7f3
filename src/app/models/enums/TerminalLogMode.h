#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalLogMode(X) X(Event, 0) X(AllPrintableOutput, 1)
QV_DECLARE_ENUM(TerminalLogMode)

} // namespace models
