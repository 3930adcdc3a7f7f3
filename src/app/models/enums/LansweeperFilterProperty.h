#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_LansweeperFilterProperty(X)                                                                          \
    X(Description, 0) X(Domain, 1) X(IPAddress, 2) X(MAC, 3) X(Name, 4) X(Username, 5) X(DNSName, 6)                 \
    X(Manufacturer, 7) X(Model, 8) X(SerialNumber, 9) X(StateName, 10)
QV_DECLARE_ENUM(LansweeperFilterProperty)

} // namespace models
