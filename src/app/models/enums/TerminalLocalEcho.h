#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalLocalEcho(X) X(Default, 0) X(Auto, 1) X(On, 2) X(Off, 3)
QV_DECLARE_ENUM(TerminalLocalEcho)

} // namespace models
