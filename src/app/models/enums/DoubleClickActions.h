#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DoubleClickActions(X) X(SelectTemplate, 0) X(SelectSubConnection, 1)
QV_DECLARE_ENUM(DoubleClickActions)

} // namespace models
