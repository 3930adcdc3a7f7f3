#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PingConnectionMethod(X) X(Default, 0) X(Ping, 1) X(PortScan, 2) X(Automatic, 3) X(HTTPCheck, 4)
QV_DECLARE_ENUM(PingConnectionMethod)

} // namespace models
