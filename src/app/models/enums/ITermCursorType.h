#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ITermCursorType(X) X(Box, 0) X(Underline, 1) X(Bar, 2)
QV_DECLARE_ENUM(ITermCursorType)

} // namespace models
