#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_HardwareStatus(X) \
    X(Untracked, 0) X(Ordered, 1) X(Used, 2) X(InStorage, 3) X(InRepair, 4) X(Broken, 5) X(Operational, 6) \
    X(Spare, 7) X(Expired, 8) X(Disposed, 9) X(Production, 10) X(NonProduction, 11)
QV_DECLARE_ENUM(HardwareStatus)

} // namespace models
