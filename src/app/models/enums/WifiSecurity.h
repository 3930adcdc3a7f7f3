#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_WifiSecurity(X)                                                                                      \
    X(None, 0) X(WEP, 1) X(WPA, 2) X(WPA2Personal, 3) X(WPA2Enterprise, 4) X(WPA3Personal, 5) X(WPA3Enterprise, 6)
QV_DECLARE_ENUM(WifiSecurity)

} // namespace models
