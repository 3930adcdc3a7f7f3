#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionForeColorStyle(X) X(Status, 0) X(Custom, 1) X(Inherited, 2)
QV_DECLARE_ENUM(ConnectionForeColorStyle)

} // namespace models
