#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DefaultBoolean(X) X(Default, 0) X(True, 1) X(False, 2)
QV_DECLARE_ENUM(DefaultBoolean)

} // namespace models
