#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VNCAuthentificationType(X)                                                                           \
    X(Ard, 0) X(ArdAskObserve, 1) X(ArdAskControl, 2) X(Invalid, 3) X(MsLogon, 4) X(None, 5) X(Ultra, 6) X(Vnc, 7)
QV_DECLARE_ENUM(VNCAuthentificationType)

} // namespace models
