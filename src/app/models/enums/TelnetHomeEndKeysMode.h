#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TelnetHomeEndKeysMode(X) X(Standard, 0) X(Rxvt, 1)
QV_DECLARE_ENUM(TelnetHomeEndKeysMode)

} // namespace models
