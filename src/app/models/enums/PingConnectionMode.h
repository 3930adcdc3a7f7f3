#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PingConnectionMode(X) X(Default, 0) X(Off, 1) X(On, 2)
QV_DECLARE_ENUM(PingConnectionMode)

} // namespace models
