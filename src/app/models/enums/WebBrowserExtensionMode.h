#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_WebBrowserExtensionMode(X) X(Default, 0) X(Enabled, 1) X(Disabled, 2)
QV_DECLARE_ENUM(WebBrowserExtensionMode)

} // namespace models
