#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_WebBrowserApplication(X)                                                        \
    X(Default, 0) X(IE, 1) X(FireFox, 2) X(GoogleChrome, 3) X(Safari, 4) X(Opera, 5) X(Edge, 6)
QV_DECLARE_ENUM(WebBrowserApplication)

} // namespace models
