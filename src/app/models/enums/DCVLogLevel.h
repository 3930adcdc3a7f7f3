#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DCVLogLevel(X) X(Default, 0) X(Error, 1) X(Warning, 2) X(Info, 3) X(Debug, 4) X(Trace, 5)
QV_DECLARE_ENUM(DCVLogLevel)

} // namespace models
