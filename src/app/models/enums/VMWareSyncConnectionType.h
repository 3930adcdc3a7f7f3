#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VMWareSyncConnectionType(X) X(Default, 0) X(VMRC, 1) X(RDP, 2)
QV_DECLARE_ENUM(VMWareSyncConnectionType)

} // namespace models
