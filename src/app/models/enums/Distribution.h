#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_Distribution(X) X(Custom, 0) X(Ubuntu, 1) X(Debian, 2)
QV_DECLARE_ENUM(Distribution)

} // namespace models
