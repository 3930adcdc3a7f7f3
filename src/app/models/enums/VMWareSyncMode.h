#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VMWareSyncMode(X) X(AllDatacenters, 0) X(SpecficDatacenter, 1)
QV_DECLARE_ENUM(VMWareSyncMode)

} // namespace models
