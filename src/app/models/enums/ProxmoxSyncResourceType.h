#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ProxmoxSyncResourceType(X) X(All, 0) X(VirtualMachines, 1) X(Containers, 2)
QV_DECLARE_ENUM(ProxmoxSyncResourceType)

} // namespace models
