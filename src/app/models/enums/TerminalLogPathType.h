#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalLogPathType(X) X(Default, 0) X(Custom, 1) X(Global, 2)
QV_DECLARE_ENUM(TerminalLogPathType)

} // namespace models
