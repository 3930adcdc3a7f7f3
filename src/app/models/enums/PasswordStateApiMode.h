#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PasswordStateApiMode(X) X(Standard, 0) X(WindowsIntegrated, 1)
QV_DECLARE_ENUM(PasswordStateApiMode)

} // namespace models
