#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SearchItemLogicalOperator(X) X(And, 0) X(Or, 1) X(Exclude, 2)
QV_DECLARE_ENUM(SearchItemLogicalOperator)

} // namespace models
