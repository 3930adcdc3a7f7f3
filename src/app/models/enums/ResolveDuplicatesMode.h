#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ResolveDuplicatesMode(X) X(CustomSelection, 0) X(SelectFirstFound, 1) X(SkipDuplicates, 2) X(ShowAll, 3)
QV_DECLARE_ENUM(ResolveDuplicatesMode)

} // namespace models
