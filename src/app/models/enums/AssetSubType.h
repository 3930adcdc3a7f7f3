#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AssetSubType(X) \
    X(Undefined, 0) X(Desktop, 1) X(Laptop, 2) X(Server, 3) X(Tablet, 4) X(Phone, 5) X(Router, 6) \
    X(WirelessRouter, 7) X(Switch, 8) X(Hub, 9) X(Firewall, 10) X(NAS, 11) X(Appliance, 12) X(Printer, 13) \
    X(Keyboard, 14) X(Mouse, 15) X(Miscellaneous, 16) X(Monitor, 17) X(SAN, 18) X(Rack, 19)
QV_DECLARE_ENUM(AssetSubType)

} // namespace models
