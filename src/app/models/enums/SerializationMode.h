#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SerializationMode(X)                                                                              \
    X(Default, 0) X(Compare, 1) X(Offline, 2) X(Jump, 3) X(Export, 4) X(Full, 5) X(AndroidMemory, 6) X(ReGuid, 7) \
    X(OptionSensitive, 8) X(MCPServer, 9)
QV_DECLARE_ENUM(SerializationMode)

} // namespace models
