#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPVersion(X)                                                                                        \
    X(Unknown, 0) X(RDP50, 1) X(RDP60, 2) X(RDP61, 3) X(RDP70, 4) X(RDP80, 5) X(RDP81, 6) X(Default, 7)              \
    X(FreeRDP, 8) X(FreeRDP7, 9) X(MSRDC, 10) X(RDP10, 11) X(RDP11, 12) X(ZorvelRDP, 13)
QV_DECLARE_ENUM(RDPVersion)

} // namespace models
