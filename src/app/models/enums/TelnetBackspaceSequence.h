#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TelnetBackspaceSequence(X) X(Backspace, 0) X(Del, 1)
QV_DECLARE_ENUM(TelnetBackspaceSequence)

} // namespace models
