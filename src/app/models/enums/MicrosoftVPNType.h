#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_MicrosoftVPNType(X) X(Automatic, 0) X(L2TP, 1) X(SSTP, 2) X(PPTP, 3)
QV_DECLARE_ENUM(MicrosoftVPNType)

} // namespace models
