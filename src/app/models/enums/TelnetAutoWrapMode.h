#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TelnetAutoWrapMode(X) X(Off, 0) X(On, 1) X(Dos, 2)
QV_DECLARE_ENUM(TelnetAutoWrapMode)

} // namespace models
