#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DatabaseQueryExpectedResultType(X) X(SingleCommand, 0) X(DataReport, 1)
QV_DECLARE_ENUM(DatabaseQueryExpectedResultType)

} // namespace models
