#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SnmpDestinationEngine(X) X(NotSpecified, 0) X(Boots, 1) X(Time, 2)
QV_DECLARE_ENUM(SnmpDestinationEngine)

} // namespace models
