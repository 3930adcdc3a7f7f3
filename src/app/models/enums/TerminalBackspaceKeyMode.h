#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalBackspaceKeyMode(X) X(Default, 0) X(ControlH, 1) X(ControlQuestionMark, 2)
QV_DECLARE_ENUM(TerminalBackspaceKeyMode)

} // namespace models
