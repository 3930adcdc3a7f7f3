#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionSettingOverrideMode(X) X(None, 0) X(Local, 1) X(User, 2) X(Both, 3)
QV_DECLARE_ENUM(ConnectionSettingOverrideMode)

} // namespace models
