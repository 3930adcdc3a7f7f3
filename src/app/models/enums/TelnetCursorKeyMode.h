#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TelnetCursorKeyMode(X) X(Normal, 0) X(Application, 1)
QV_DECLARE_ENUM(TelnetCursorKeyMode)

} // namespace models
