#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_HyperVHostType(X) X(Default, 0) X(HyperVHost, 1) X(VirtualMachineIP, 2)
QV_DECLARE_ENUM(HyperVHostType)

} // namespace models
