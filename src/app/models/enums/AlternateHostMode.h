#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AlternateHostMode(X) X(Default, 0) X(Ping, 1) X(Prompt, 2) X(Manual, 3) X(PortScan, 4)
QV_DECLARE_ENUM(AlternateHostMode)

} // namespace models
