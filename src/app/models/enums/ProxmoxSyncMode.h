#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ProxmoxSyncMode(X) X(AllNodes, 0) X(SpecificNode, 1)
QV_DECLARE_ENUM(ProxmoxSyncMode)

} // namespace models
