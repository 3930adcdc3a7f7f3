#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AfterConnectionMacroMode(X) X(Default, 0) X(Link, 1) X(Embedded, 2)
QV_DECLARE_ENUM(AfterConnectionMacroMode)

} // namespace models
