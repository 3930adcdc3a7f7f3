#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AzureBastionVPNMode(X) X(Gateway, 0) X(Tunnel, 1) X(Default, 2)
QV_DECLARE_ENUM(AzureBastionVPNMode)

} // namespace models
