#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TelnetNewLineSequence(X) X(CR, 0) X(CRLF, 1)
QV_DECLARE_ENUM(TelnetNewLineSequence)

} // namespace models
