#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AppleVPNMethod(X) X(AppleScript, 0) X(Terminal, 1)
QV_DECLARE_ENUM(AppleVPNMethod)

} // namespace models
