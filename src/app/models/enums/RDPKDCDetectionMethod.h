#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPKDCDetectionMethod(X) X(Default, 0) X(Automatic, 1) X(Explicit, 2)
QV_DECLARE_ENUM(RDPKDCDetectionMethod)

} // namespace models
