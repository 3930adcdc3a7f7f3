#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionDisplayMode(X) X(External, 0) X(Embedded, 1) X(Default, 2) X(Unknown, 3) X(Undocked, 4)
QV_DECLARE_ENUM(ConnectionDisplayMode)

} // namespace models
