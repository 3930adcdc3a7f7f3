#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_WebPrivateSessionMode(X) X(Default, 0) X(Enabled, 1) X(Disabled, 2) X(Connection, 3)
QV_DECLARE_ENUM(WebPrivateSessionMode)

} // namespace models
