#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SearchItemSubConnectionMode(X) X(Include, 0) X(Ignore, 1) X(ExactMatch, 2)
QV_DECLARE_ENUM(SearchItemSubConnectionMode)

} // namespace models
