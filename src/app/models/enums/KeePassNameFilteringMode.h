#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_KeePassNameFilteringMode(X) X(Default, 0) X(Contains, 1) X(ExactMatch, 2)
QV_DECLARE_ENUM(KeePassNameFilteringMode)

} // namespace models
