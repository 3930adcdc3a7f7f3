#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_WebTabPageMode(X) X(Automatic, 0) X(Always, 1) X(Never, 2)
QV_DECLARE_ENUM(WebTabPageMode)

} // namespace models
